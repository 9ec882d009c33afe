#pragma once

namespace Game::Settings {

// The player's settings, in settings.save as "SettingsSaveData".
struct SettingsSaveData {
    float MusicVolume = 0.0f;
    float SoundVolume = 0.0f;
    float RenderScale = 0.0f;
    int QualityLevel = 0;
    int TargetFpsIndex = 0;
    int ResolutionIndex = 0;
    int AimModeIndex = 0;
};

} // namespace Game::Settings
