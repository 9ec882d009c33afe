#pragma once

namespace Game::Settings {

enum class AimMode { Auto = 0, Manual = 1 };

// The aim mode the game reads; Auto at program start.
class AimModeSettingsPresenter {
public:
    static AimMode GetAimMode() { return s_aimModeIndex; }
    static void SetAimMode(AimMode mode) { s_aimModeIndex = mode; }

private:
    static inline AimMode s_aimModeIndex = AimMode::Auto;
};

} // namespace Game::Settings
