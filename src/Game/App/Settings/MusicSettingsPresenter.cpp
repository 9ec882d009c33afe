/*
 * Connects two progress bars, one for music and one for sound, to the audio manager's volumes.
 * OnStartGame copies the current volumes to the bars and subscribes; a bar change then passes
 * through the matching setter to SetVolume and is saved. Bars work in percent and the manager in
 * 0..1, and the conversion happens in StartBar and SetVolume. The volumes are not cached here, so
 * reading them needs a live manager, while setting them tolerates a missing one.
 */
#include "Game/App/Settings/MusicSettingsPresenter.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Game/App/Settings/SettingsListeners.h"
#include "Game/App/Settings/SettingsSaver.h"
#include "Game/Audio/AudioManager.h"

namespace Game::Settings {

namespace {

using BarListener = Engine::Action<float>;
using Game::Core::AudioManager;

std::shared_ptr<AudioManager> Manager() { return AudioManager::Instance(); }

// The volume getters have no value to fall back on, so a missing manager throws here instead of
// being passed over as in the setters.
std::shared_ptr<AudioManager> RequiredManager() {
    auto manager = Manager();
    if (!manager) throw Engine::InvalidOperationException("There is no audio manager to read the volumes from.");
    return manager;
}

// A bar shows its volume as a percentage, first as the float reads and after a change rounded.
void StartBar(const std::shared_ptr<Modules::BaseUI::SettingsProgressBar>& bar, float volume) {
    // A volume of 0.375 gives a progress of 37.5, and the text keeps the fraction.
    const float percent = volume * 100.0f;
    bar->SetMaxValue(100.0f);
    bar->SetProgress(percent);
    bar->SetText(fmt::format("{}", percent));
}

void SetVolume(const std::shared_ptr<AudioManager::Volume>& volume, float percent,
               const std::weak_ptr<Modules::BaseUI::SettingsProgressBar>& bar) {
    // Clamping before the division keeps the volume in 0..1: 120 becomes 1.0 and the text reads
    // "100". The volume and the bar are checked separately, so either can be absent without
    // stopping the update of the other.
    const float value = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    if (volume) volume->SetValue(value);
    if (auto shown = bar.lock()) shown->SetText(std::to_string(Engine::Mathf::RoundToInt(value * 100.0f)));
}

} // namespace

MusicSettingsPresenter::~MusicSettingsPresenter() { Unsubscribe(); }

void MusicSettingsPresenter::Show() {
    if (auto content = _content.lock()) content->SetActive(true);
}

void MusicSettingsPresenter::Hide() {
    if (auto content = _content.lock()) content->SetActive(false);
}

void MusicSettingsPresenter::OnStartGame() {
    auto manager = Manager();
    if (auto bar = _musicSettingsBar.lock()) {
        // On a first start the progress is set before the listener is attached, so showing the
        // current volume is not taken for a change and saved. Without a manager the bar is still
        // followed, but its changes set no volume.
        if (manager) StartBar(bar, manager->MusicVolume()->Value());
        Listen(_subscribedMusicBar, bar, BarListener::Bind<&MusicSettingsPresenter::OnMusicBarChanged>(this));
    }
    if (auto bar = _soundSettingsBar.lock()) {
        if (manager) StartBar(bar, manager->SoundVolume()->Value());
        Listen(_subscribedSoundBar, bar, BarListener::Bind<&MusicSettingsPresenter::OnSoundBarChanged>(this));
    }
}

void MusicSettingsPresenter::OnFinishGame() { Unsubscribe(); }

void MusicSettingsPresenter::Unsubscribe() {
    // Each bar needs the listener bound to its own method and this object, the same pair that
    // OnStartGame added.
    StopListening(_subscribedMusicBar, BarListener::Bind<&MusicSettingsPresenter::OnMusicBarChanged>(this));
    StopListening(_subscribedSoundBar, BarListener::Bind<&MusicSettingsPresenter::OnSoundBarChanged>(this));
}

void MusicSettingsPresenter::SetMusicVolume(float percent) {
    auto manager = Manager();
    SetVolume(manager ? manager->MusicVolume() : nullptr, percent, _musicSettingsBar);
}

void MusicSettingsPresenter::SetSoundVolume(float percent) {
    auto manager = Manager();
    SetVolume(manager ? manager->SoundVolume() : nullptr, percent, _soundSettingsBar);
}

float MusicSettingsPresenter::MusicVolume() const { return RequiredManager()->MusicVolume()->Value(); }

float MusicSettingsPresenter::SoundVolume() const { return RequiredManager()->SoundVolume()->Value(); }

void MusicSettingsPresenter::OnMusicBarChanged(float value) {
    // The volume is set before saving because the saved record reads it back from the audio
    // manager.
    SetMusicVolume(value);
    SettingsSaver::Save();
}

void MusicSettingsPresenter::OnSoundBarChanged(float value) {
    SetSoundVolume(value);
    SettingsSaver::Save();
}

void MusicSettingsPresenter::Register(Engine::TypeBuilder<MusicSettingsPresenter> type) {
    type.Field("content", &MusicSettingsPresenter::_content)
        .Field("soundSettingsBar", &MusicSettingsPresenter::_soundSettingsBar)
        .Field("musicSettingsBar", &MusicSettingsPresenter::_musicSettingsBar);
}

static const Engine::TypeRegistration<MusicSettingsPresenter> s_type{"Game::Settings::MusicSettingsPresenter"};

} // namespace Game::Settings
