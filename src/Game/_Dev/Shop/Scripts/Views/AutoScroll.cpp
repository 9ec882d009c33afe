/*
 * Drives a vertical list through a cycle of delay, steady scroll down and glide back to the top,
 * using normalised positions where 1 is the top and 0 the bottom. Update does the downward part,
 * and the ResetToTop routine does the return and then starts the next pass. StopScrolling ends
 * whichever phase is active, which is how a drag interrupts the cycle.
 */
#include "Game/_Dev/Shop/Scripts/Views/AutoScroll.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/_Dev/Shop/Scripts/Views/AutoScrollDisabler.h"
#include "Modules/BaseUI/Wired.h"
#include "Modules/Extensions/TweenUseCases.h"

namespace Game::Shop {

void AutoScroll::SetPosition(float position) {
    _scrollPosition = std::clamp(position, 0.0f, 1.0f);
    if (auto scrollRect = Modules::BaseUI::AliveOrNull(_scrollRect)) scrollRect->SetVerticalNormalizedPosition(_scrollPosition);
}

void AutoScroll::StartScrollWithDelay() {
    StopScrolling();
    // Jumps to the top at once; only the movement waits for the delay.
    SetPosition(1.0f);
    _delay = Modules::Extensions::TweenUseCases::Timer(_startScrollDelay)
                 .SetLink(GameObject())
                 .OnComplete(Engine::Action<>::Bind<&AutoScroll::StartScrolling>(this));
}

void AutoScroll::StartScrolling() {
    // Takes up the list's real position, so scrolling goes on from where the list stands without a
    // jump.
    if (auto scrollRect = Modules::BaseUI::AliveOrNull(_scrollRect)) _scrollPosition = scrollRect->VerticalNormalizedPosition();
    _isScrolling = true;
}

void AutoScroll::StopScrolling() {
    _isScrolling = false;
    // A start still waiting on the timer must not fire after a stop.
    _delay.Kill();
    StopRoutine(_resetRoutine);
    _resetRoutine = {};
}

void AutoScroll::Update() {
    if (!_isScrolling) return;
    // With the default speed of 0.1 a full pass from 1 to 0 takes 10 seconds, whatever the list's
    // length.
    SetPosition(_scrollPosition - _scrollSpeed * Engine::Time::DeltaTime());
    if (_scrollPosition > 0.0f) return;
    _isScrolling = false;
    StopRoutine(_resetRoutine);
    _resetRoutine = StartRoutine(ResetToTop());
}

Engine::Routine AutoScroll::ResetToTop() {
    const float from = _scrollPosition;
    float elapsed = 0.0f;
    while (elapsed < _resetDuration) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
        // Linear from the starting point: from 0 with a duration of 3, 1.5 seconds gives 0.5. A
        // duration of 0 skips the loop, so nothing is divided by it.
        SetPosition(from + (1.0f - from) * std::min(elapsed / _resetDuration, 1.0f));
    }
    SetPosition(1.0f);
    _resetRoutine = {};
    StartScrolling();
}

void AutoScroll::Register(Engine::TypeBuilder<AutoScroll> type) {
    type.Field("scrollRect", &AutoScroll::_scrollRect)
        .Field("startScrollDelay", &AutoScroll::_startScrollDelay)
        .Field("scrollSpeed", &AutoScroll::_scrollSpeed)
        .Field("resetDuration", &AutoScroll::_resetDuration)
        .Field("scrollPosition", &AutoScroll::_scrollPosition);
}

void AutoScrollDisabler::OnBeginDrag(const Engine::UI::PointerEventData&) {
    if (auto autoScroll = Modules::BaseUI::AliveOrNull(_autoScroll)) autoScroll->StopScrolling();
}

void AutoScrollDisabler::OnEndDrag(const Engine::UI::PointerEventData&) {
    if (auto autoScroll = Modules::BaseUI::AliveOrNull(_autoScroll)) autoScroll->StartScrollWithDelay();
}

static const Engine::TypeRegistration<AutoScroll> s_autoScroll{"Game::Shop::AutoScroll"};
static const Engine::TypeRegistration<AutoScrollDisabler> s_disabler{"Game::Shop::AutoScrollDisabler"};

} // namespace Game::Shop
