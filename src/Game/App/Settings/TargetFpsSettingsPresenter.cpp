/*
 * Builds the list of frame rates the display can offer, shows it in a dropdown and applies the
 * chosen one to the engine. The choice is an index into that list, which OnInitGame builds and
 * both it and SetFpsIndex clamp against. A player's change comes in through OnDropdownChanged,
 * which applies and saves it, while SetupFpsIndex brings an index in from code and updates the
 * dropdown silently.
 */
#include "Game/App/Settings/TargetFpsSettingsPresenter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Rendering/Screen.h"
#include "Game/App/Settings/SettingsListeners.h"
#include "Game/App/Settings/SettingsSaver.h"
#include "Game/Utils/P.h"

namespace Game::Settings {

namespace {

using Listener = Engine::Action<int>;

// Appends at the end, so the list stays ascending as long as callers add the lower rate first.
void AddUnlessPresent(std::vector<int>& options, int rate) {
    if (std::find(options.begin(), options.end(), rate) == options.end()) options.push_back(rate);
}

} // namespace

// These come first in the list, so indices 0 and 1 mean 30 and 60 on any display, whatever higher
// rates follow.
const std::vector<int> TargetFpsSettingsPresenter::s_baseFpsOptions{30, 60};

// The listener is bound to this object's address, and the dropdown may outlive it; without letting
// go, a later change would call a destroyed object.
TargetFpsSettingsPresenter::~TargetFpsSettingsPresenter() { OnFinishGame(); }

void TargetFpsSettingsPresenter::OnFinishGame() {
    StopListening(_subscribedDropdown, Listener::Bind<&TargetFpsSettingsPresenter::OnDropdownChanged>(this));
}

void TargetFpsSettingsPresenter::OnInitGame() {
    P::Log("OnInitGame Target fps setting...");
    // Built afresh: a second initialisation lists each rate once.
    _availableFpsOptions.assign(s_baseFpsOptions.begin(), s_baseFpsOptions.end());
    // Halves round to even (89.5 Hz offers 90); a zero denominator gives no number at all.
    const double refreshRate = std::nearbyint(Engine::Rendering::Screen::RefreshRateRatio().Value());
    // A 60 Hz display keeps {30, 60}, 90 Hz gives {30, 60, 90}, and 144 Hz gives {30, 60, 90,
    // 120}. The finite check also keeps an infinite ratio from passing as a very fast display.
    if (std::isfinite(refreshRate) && refreshRate >= 90.0) {
        AddUnlessPresent(_availableFpsOptions, 90);
        if (refreshRate >= 120.0) AddUnlessPresent(_availableFpsOptions, 120);
    }
    P::Log(fmt::format("Available FPS options are: {0}", _availableFpsOptions.size()));

    auto dropdown = _fpsDropdown.lock();
    // Without a live dropdown only the labels are skipped; the rate below is still applied.
    if (dropdown) {
        std::vector<std::string> labels;
        labels.reserve(_availableFpsOptions.size());
        for (int rate : _availableFpsOptions)
            labels.push_back(Engine::Localization::Instance().Format("UI.Fps_Format", std::to_string(rate)));
        dropdown->ClearOptions();
        dropdown->AddOptions(labels);
    }
    if (!_availableFpsOptions.empty()) {
        // An index stored on a faster display may not exist here: 3 (120) on a 60 Hz display
        // becomes 1, which is 60.
        _fpsIndex = std::clamp(_fpsIndex, 0, static_cast<int>(_availableFpsOptions.size()) - 1);
        // On the first run the listener is attached only at the end, so setting the value here
        // does not reach OnDropdownChanged and start a save.
        if (dropdown) dropdown->SetValue(_fpsIndex);
    }
    if (dropdown) dropdown->RefreshShownValue();
    if (!_availableFpsOptions.empty()) Engine::Time::SetTargetFrameRate(TargetFps());
    Listen(_subscribedDropdown, dropdown, Listener::Bind<&TargetFpsSettingsPresenter::OnDropdownChanged>(this));
}

void TargetFpsSettingsPresenter::SetFpsIndex(int index) {
    P::Log("SetFpsIndex...");
    // Stored before the check, so an index given before OnInitGame survives the early return and
    // is clamped and applied there.
    _fpsIndex = index;
    if (_availableFpsOptions.empty()) {
        P::LogWarning("SetupFpsIndex called before FPS options initialized.");
        return;
    }
    // With {30, 60, 90}, index 5 becomes 2 and -1 becomes 0, so TargetFps below does not throw.
    _fpsIndex = std::clamp(_fpsIndex, 0, static_cast<int>(_availableFpsOptions.size()) - 1);
    Engine::Time::SetTargetFrameRate(TargetFps());
    P::Log(fmt::format("Set fps index {0}. Fps = {1}", _fpsIndex, Engine::Time::TargetFrameRate()));
}

void TargetFpsSettingsPresenter::SetupFpsIndex(int index) {
    P::Log(fmt::format("Setup fps index = {0}", index));
    SetFpsIndex(index);
    // Passes the clamped member, not the argument, so the dropdown shows the rate that was really
    // applied.
    if (auto dropdown = _fpsDropdown.lock()) dropdown->SetValueWithoutNotify(_fpsIndex);
}

int TargetFpsSettingsPresenter::TargetFps() const {
    if (_fpsIndex < 0 || _fpsIndex >= static_cast<int>(_availableFpsOptions.size()))
        throw Engine::ArgumentOutOfRangeException("The frame-rate index is outside the options.");
    return _availableFpsOptions[static_cast<std::size_t>(_fpsIndex)];
}

// The one place here that saves; an index set from code through SetFpsIndex or SetupFpsIndex
// writes nothing.
void TargetFpsSettingsPresenter::OnDropdownChanged(int index) {
    SetFpsIndex(index);
    SettingsSaver::Save();
}

void TargetFpsSettingsPresenter::Register(Engine::TypeBuilder<TargetFpsSettingsPresenter> type) {
    type.Field("fpsDropdown", &TargetFpsSettingsPresenter::_fpsDropdown);
}

static const Engine::TypeRegistration<TargetFpsSettingsPresenter> s_type{"Game::Settings::TargetFpsSettingsPresenter"};

} // namespace Game::Settings
