#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/UI/ScrollRect.h"

namespace Game::Shop {

// Scrolls a list down slowly, returns it to the top over a few seconds and starts again; it
// starts from the top a moment after it is enabled or asked to.
class AutoScroll : public Engine::Component {
public:
    bool IsScrolling() const noexcept { return _isScrolling; }
    float ScrollPosition() const noexcept { return _scrollPosition; }

    void StartScrollWithDelay();
    void StartScrolling();
    void StopScrolling();

    void SetScrollRect(const std::shared_ptr<Engine::UI::ScrollRect>& scrollRect) { _scrollRect = scrollRect; }

    static void Register(Engine::TypeBuilder<AutoScroll> type);

protected:
    void OnEnable() override { StartScrollWithDelay(); }
    void OnDisable() override { StopScrolling(); }
    void Update() override;

private:
    Engine::Routine ResetToTop();
    void SetPosition(float position);

    std::weak_ptr<Engine::UI::ScrollRect> _scrollRect;
    float _startScrollDelay = 1.0f;
    float _scrollSpeed = 0.1f;
    float _resetDuration = 3.0f;
    float _scrollPosition = 1.0f;
    bool _isScrolling = false;
    Engine::RoutineHandle _resetRoutine;
    Engine::Tween _delay;
};

} // namespace Game::Shop
