#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/ProgressBars/SettingsProgressBar.h"

namespace Game::Settings {

// The Music tab: music and sound volume as percentages on two bars; the volumes themselves are
// the audio manager's (0..1).
class MusicSettingsPresenter {
public:
    MusicSettingsPresenter() = default;
    MusicSettingsPresenter(const MusicSettingsPresenter&) = delete;
    MusicSettingsPresenter& operator=(const MusicSettingsPresenter&) = delete;
    ~MusicSettingsPresenter();

    void Show();
    void Hide();
    void OnStartGame();
    void OnFinishGame();

    // Percentages, clamped to 0..100.
    void SetMusicVolume(float percent);
    void SetSoundVolume(float percent);
    // Volumes 0..1.
    void SetupMusicVolume(float volume) { SetMusicVolume(volume * 100.0f); }
    void SetupSoundVolume(float volume) { SetSoundVolume(volume * 100.0f); }

    // The audio manager's volumes; InvalidOperationException when there is no audio manager.
    float MusicVolume() const;
    float SoundVolume() const;

    static void Register(Engine::TypeBuilder<MusicSettingsPresenter> type);

private:
    void OnMusicBarChanged(float value);
    void OnSoundBarChanged(float value);
    void Unsubscribe();

    std::weak_ptr<Engine::GameObject> _content;
    std::weak_ptr<Modules::BaseUI::SettingsProgressBar> _soundSettingsBar;
    std::weak_ptr<Modules::BaseUI::SettingsProgressBar> _musicSettingsBar;
    std::weak_ptr<Modules::BaseUI::SettingsProgressBar> _subscribedSoundBar;
    std::weak_ptr<Modules::BaseUI::SettingsProgressBar> _subscribedMusicBar;
};

} // namespace Game::Settings
