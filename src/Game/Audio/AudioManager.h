#pragma once

#include <memory>
#include <string_view>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Game/Audio/AudioData.h"
#include "Game/Audio/AudioListConfig.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Core {

// The one audio manager, kept across scene loads: a music source and a one-shot source for sound
// effects, the music and sound volumes (0..1, remembered in the preference store), flat and
// positioned one-shots (fading with the squared distance from the main camera) and the alert of
// enemies that hear a sound. A later copy destroys itself.
// Data: "musicSource", "soundSource" (audio sources), "MusicVolume", "SoundVolume" (initial values).
class AudioManager : public Engine::Component {
public:
    static constexpr std::string_view MUSIC_VOLUME_KEY = "MusicVolume";
    static constexpr std::string_view SOUND_VOLUME_KEY = "SoundVolume";

    using Volume = Corvel::Elements::ReactiveVariable<float>;

    AudioManager();
    ~AudioManager() override;

    // The registered manager; null before the first one and once its object is gone.
    static std::shared_ptr<AudioManager> Instance();

    const std::shared_ptr<Volume>& MusicVolume() const noexcept { return _musicVolume; }
    const std::shared_ptr<Volume>& SoundVolume() const noexcept { return _soundVolume; }

    void PlayMusic(const std::shared_ptr<Engine::Audio::AudioClip>& clip);

    // Flat, at SoundVolume x volume.
    void PlaySound(const std::shared_ptr<Engine::Audio::AudioClip>& clip, float volume);
    // Silent at maxDistance or further from the main camera; otherwise volume x (1 - d^2 / max^2).
    void PlaySound(const std::shared_ptr<Engine::Audio::AudioClip>& clip, float maxDistance, Engine::Vector3 position,
                   float volume);
    // The record's clip, flat at volume 1; then, when asked, the enemies that hear it are told.
    // The source entity (may be null) is not told of its own sound.
    void PlaySound(const AudioData& data, bool notifyEnemies, const Corvel::Entities::IEntity* sourceEntity);
    // Positioned at the entity when it has a transform and a hearing distance; flat otherwise.
    void PlaySound(const std::shared_ptr<Engine::Audio::AudioClip>& clip, const Corvel::Entities::IEntity& entity,
                   float volume);
    // The same with a random clip of the list.
    void PlaySound(const AudioListConfig& clips, const Corvel::Entities::IEntity& entity, float volume);

    void NotifyOtherEnemies(const AudioData& data, const Corvel::Entities::IEntity* sourceEntity);

    void SetMusicSource(std::shared_ptr<Engine::Audio::AudioSource> source) { _musicSource = std::move(source); }
    void SetSoundSource(std::shared_ptr<Engine::Audio::AudioSource> source) { _soundSource = std::move(source); }

    static void Register(Engine::TypeBuilder<AudioManager> type);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnMusicVolumeChanged(float volume);
    void OnSoundVolumeChanged(float volume);

    float InitialMusicVolume() const { return _musicVolume->Value(); }
    void SetInitialMusicVolume(float volume) { _musicVolume->SetValue(volume); }
    float InitialSoundVolume() const { return _soundVolume->Value(); }
    void SetInitialSoundVolume(float volume) { _soundVolume->SetValue(volume); }

    std::shared_ptr<Engine::Audio::AudioSource> _musicSource;
    std::shared_ptr<Engine::Audio::AudioSource> _soundSource;
    std::shared_ptr<Volume> _musicVolume;
    std::shared_ptr<Volume> _soundVolume;
    bool _duplicate = false;
    bool _subscribed = false;
};

} // namespace Game::Core
