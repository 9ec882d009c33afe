/*
 * Measures frame rate and draws it as two bar charts. Update adds up frames and their time and
 * tracks the slowest frame; the routine begun in Start calls Sample once a second, which turns
 * those totals into one average bar and one minimum bar and resets them. Both charts are drawn
 * against _maxFps, so a new record goes through Rescale before the new bars are written.
 * Visibility is separate: hiding the panel does not stop the sampling.
 */
#include "Game/Gameplay/GameDebug/DebugPanel.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/UICalls.h"
#include "Game/App/SaveSystem/SaveManager.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay::GameDebug {

using App::SaveSystem::SaveManager;

namespace {

void SetText(const std::weak_ptr<Engine::UI::Text>& label, const std::string& text) {
    if (auto live = Modules::BaseUI::AliveOrNull(label)) live->SetText(text);
}

} // namespace

void DebugPanel::ActivatePanel(bool isActive) {
    _isActive = isActive;
    SaveManager::Save(_saveKey, isActive);
    Show();
}

void DebugPanel::Start() {
    // The default of false keeps the panel hidden until a tester has switched it on once.
    _isActive = SaveManager::Load(_saveKey, false);
    Show();
    StartRoutine(Sampling());
}

void DebugPanel::Update() {
    const float dt = Engine::Time::DeltaTime();
    _frameCount += 1;
    _frameAmount += dt;
    if (_minFps > 1.0f / dt) _minFps = 1.0f / dt;
}

Engine::Routine DebugPanel::Sampling() {
    Engine::WaitForSeconds second{1.0f};
    for (;;) {
        co_await second;
        Sample();
    }
}

void DebugPanel::Sample() {
    // Frames divided by their summed time: 50 frames that took 1.25 s give 1 / 0.025 = 40.
    const float average = 1.0f / (_frameAmount / static_cast<float>(_frameCount));
    _frameAmount = 0.0f;
    _frameCount = 0;
    const int shown = static_cast<int>(std::floor(average));

    if (average > static_cast<float>(_maxFps)) {
        // The scale must grow before the bar is filled below, because the fill is divided by the
        // new _maxFps.
        Rescale(average, _fpsProfiler_Index);
    } else if (_fpsProfiler_Index == _maxFpsProfiler_Index) {
        // The holder of the top is about to be overwritten: the top moves to the fullest bar.
        int fullest = -1;
        float largest = 0.0f;
        for (std::size_t i = 0; i < _fpsProfiler.size(); ++i)
            if (auto bar = Modules::BaseUI::AliveOrNull(_fpsProfiler[i]); bar && (fullest < 0 || bar->FillAmount() > largest)) {
                fullest = static_cast<int>(i);
                largest = bar->FillAmount();
            }
        if (fullest >= 0) Rescale(largest * static_cast<float>(_maxFps), fullest);
    }

    SetText(_fpsCounter, "FPS: " + std::to_string(shown));
    const auto index = static_cast<std::size_t>(_fpsProfiler_Index);
    if (index < _fpsProfiler.size())
        if (auto bar = Modules::BaseUI::AliveOrNull(_fpsProfiler[index])) {
            bar->SetFillAmount(average / static_cast<float>(_maxFps));
            // The slots are reused in a ring, so the refilled bar moves behind its siblings and
            // the newest sample stays last.
            bar->Transform()->SetAsLastSibling();
        }
    if (index < _minFpsProfiler.size())
        if (auto bar = Modules::BaseUI::AliveOrNull(_minFpsProfiler[index])) {
            bar->SetFillAmount(_minFps / static_cast<float>(_maxFps));
            bar->Transform()->SetAsLastSibling();
        }

    // A high starting value lets the next second's first ordinary frame replace it.
    _minFps = 1000.0f;
    const auto content = Modules::BaseUI::AliveOrNull(_fpsProfiler_Content);
    const int bars = content ? content->ChildCount() : 0;
    _fpsProfiler_Index += 1;
    if (_fpsProfiler_Index >= bars) _fpsProfiler_Index = 0;
}

// Old bars keep their meaning on the new scale. Going from 60 to 120 gives a factor of 0.5, so a
// bar at 0.8 (48 FPS) becomes 0.4, still 48. The factor needs the old _maxFps and is therefore
// taken before the field changes.
void DebugPanel::Rescale(float top, int holder) {
    const float factor = static_cast<float>(_maxFps) / top;
    for (const auto* chart : {&_fpsProfiler, &_minFpsProfiler})
        for (const auto& reference : *chart)
            if (auto bar = Modules::BaseUI::AliveOrNull(reference)) bar->SetFillAmount(bar->FillAmount() * factor);
    _maxFps = static_cast<int>(std::floor(top));
    SetText(_maxFpsCounter, std::to_string(_maxFps));
    SetText(_middleFpsCounter, std::to_string(_maxFps / 2));
    _maxFpsProfiler_Index = holder;
}

void DebugPanel::Show() {
    if (auto panel = Modules::BaseUI::AliveOrNull(_panel)) panel->SetActive(_isActive);
}

void DebugPanel::Register(Engine::TypeBuilder<DebugPanel> type) {
    type.Field("panel", &DebugPanel::_panel)
        .Field("fpsCounter", &DebugPanel::_fpsCounter)
        .Field("maxFpsCounter", &DebugPanel::_maxFpsCounter)
        .Field("middleFpsCounter", &DebugPanel::_middleFpsCounter)
        .Field("fpsProfiler_Content", &DebugPanel::_fpsProfiler_Content)
        .Field("fpsProfiler", &DebugPanel::_fpsProfiler)
        .Field("minFpsProfiler_Content", &DebugPanel::_minFpsProfiler_Content)
        .Field("minFpsProfiler", &DebugPanel::_minFpsProfiler);
}

static const Engine::TypeRegistration<DebugPanel> s_type{"Game::Gameplay::GameDebug::DebugPanel"};
// ActivatePanel is overloaded, so the cast picks the text form for calls made by name.
static const bool s_calls =
    (Engine::UI::UICalls::Add<static_cast<void (DebugPanel::*)(std::string_view)>(&DebugPanel::ActivatePanel)>("ActivatePanel"),
     true);

} // namespace Game::Gameplay::GameDebug
