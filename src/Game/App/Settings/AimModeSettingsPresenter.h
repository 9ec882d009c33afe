#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Dropdown.h"

namespace Game::Settings {

enum class AimMode { Auto = 0, Manual = 1 };

// The aim-mode option of the Game tab. The aim mode itself is static: gameplay reads it and
// watches OnAimModeChanged_Event, and it outlives scenes (Auto at program start).
class AimModeSettingsPresenter {
public:
    static AimMode GetAimMode() { return s_aimModeIndex; }
    static void SetAimMode(AimMode mode) { s_aimModeIndex = mode; }
    static inline Engine::Signal<AimMode> OnAimModeChanged_Event;

    AimModeSettingsPresenter() = default;
    AimModeSettingsPresenter(const AimModeSettingsPresenter&) = delete;
    AimModeSettingsPresenter& operator=(const AimModeSettingsPresenter&) = delete;
    ~AimModeSettingsPresenter();

    // Follows the dropdown once, however often it runs; OnFinishGame lets go of it.
    void OnInitGame();
    void OnFinishGame();
    // Manual for any index above 0; the dropdown follows without raising its change.
    void SetAimModeIndex(int index);
    // The option texts in the current language.
    void Relabel();

    void SetAimModeDropdown(const std::shared_ptr<Engine::UI::Dropdown>& dropdown) { _aimModeDropdown = dropdown; }

    static void Register(Engine::TypeBuilder<AimModeSettingsPresenter> type);

private:
    void OnDropdownChanged(int index);

    std::weak_ptr<Engine::UI::Dropdown> _aimModeDropdown;
    std::weak_ptr<Engine::UI::Dropdown> _subscribedDropdown;

    static inline AimMode s_aimModeIndex = AimMode::Auto;
};

} // namespace Game::Settings
