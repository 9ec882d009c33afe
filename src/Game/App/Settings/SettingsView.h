#pragma once

#include <memory>

#include "Engine/Core/Object.h"

namespace Game::Settings {

class SettingsSaveController;

// The settings screen view. Holds the settings its presenters show, with their rules for
// stored values: the quality level and volumes are clamped where they are set, the render
// scale to 0.3..1; the frame-rate index is kept as given until the options exist.
class SettingsView : public virtual Engine::Object {
public:
    static constexpr float MIN_RENDER_SCALE = 0.3f;
    static constexpr float MAX_RENDER_SCALE = 1.0f;

    SettingsView();
    ~SettingsView() override;

    Game::Settings::SettingsSaveController& SettingsSaveController() { return *_settingsSaveController; }

    // Manual for any index above 0.
    void SetAimModeIndex(int index);
    int AimModeIndex() const;

    void SetQualityLevelCount(int count) { _qualityLevelCount = count; }
    void SetupQuality(int level);
    int QualityLevel() const { return _qualityLevel; }

    void SetupRenderScale(float scale);
    float RenderScale() const { return _renderScale; }

    // The frame-rate options (rates); until they are set an index is kept unclamped.
    void SetFpsOptionCount(int count);
    void SetupFpsIndex(int index);
    int FpsIndex() const { return _fpsIndex; }

    int ResolutionIndex() const { return _resolutionIndex; }

    // Percentages, clamped to 0..100; the volumes are 0..1.
    void SetMusicVolume(float percent);
    void SetSoundVolume(float percent);
    float MusicVolume() const { return _musicVolume; }
    float SoundVolume() const { return _soundVolume; }

private:
    std::unique_ptr<Game::Settings::SettingsSaveController> _settingsSaveController;
    int _qualityLevelCount = 3;
    int _qualityLevel = 0;
    float _renderScale = 0.0f;
    int _fpsOptionCount = 0;
    int _fpsIndex = 0;
    int _resolutionIndex = 0;
    float _musicVolume = 1.0f;
    float _soundVolume = 1.0f;
};

} // namespace Game::Settings
