/*
 * Plays music and sound effects through two audio sources and keeps their volumes in step with the
 * preference store. The PlaySound overloads funnel down to the flat one, which scales by the sound
 * volume; the positioned one first fades the volume by distance or drops the sound. Awake settles
 * which copy is the singleton, and Start then subscribes the volume handlers before it restores
 * saved values, so that those values reach the sources.
 */
#include "Game/Audio/AudioManager.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/EngineObject.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/AudioAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Core {
namespace {

// Where positioned sounds are heard from: the main camera, or the listener when there is none.
Engine::Vector3 HearingPosition() {
    if (auto camera = Engine::Rendering::Camera::Main()) return camera->Transform()->Position();
    return Engine::Audio::AudioSystem::Current().ListenerPosition();
}

// Entities reach code as the plain entity or as the scene entity that owns it; both are one.
const Corvel::Entities::IEntity* Identity(const Corvel::Entities::IEntity* entity) {
    // A null pointer passes through as null, because dynamic_cast on null gives null.
    if (auto* scene = dynamic_cast<const Corvel::Entities::SceneEntity*>(entity)) return scene->Source().get();
    return entity;
}

} // namespace

// The volumes exist from construction because the data properties write into them through
// SetValue.
AudioManager::AudioManager()
    : _musicVolume(std::make_shared<Volume>(1.0f)), _soundVolume(std::make_shared<Volume>(1.0f)) {}

// The volume objects are handed out as shared pointers and can outlive the manager, so the
// handlers bound to this object are removed. A duplicate never subscribed and has nothing to
// remove.
AudioManager::~AudioManager() {
    if (_subscribed) {
        _musicVolume->Unsubscribe(Engine::Action<float>::Bind<&AudioManager::OnMusicVolumeChanged>(this));
        _soundVolume->Unsubscribe(Engine::Action<float>::Bind<&AudioManager::OnSoundVolumeChanged>(this));
    }
}

std::shared_ptr<AudioManager> AudioManager::Instance() {
    return Engine::SceneSingleton<AudioManager>::Get();
}

void AudioManager::Awake() {
    if (auto current = Instance(); current && current.get() != this) {
        // The flag keeps Start from subscribing a copy that is already on its way out, so that
        // copy leaves the saved volumes alone.
        _duplicate = true;
        Engine::Destroy(GameObject());
        return;
    }
    Engine::SceneSingleton<AudioManager>::Register(std::dynamic_pointer_cast<AudioManager>(shared_from_this()));
    Engine::DontDestroyOnLoad(GameObject());
}

void AudioManager::Start() {
    if (_duplicate) return;
    _musicVolume->Subscribe(Engine::Action<float>::Bind<&AudioManager::OnMusicVolumeChanged>(this));
    _soundVolume->Subscribe(Engine::Action<float>::Bind<&AudioManager::OnSoundVolumeChanged>(this));
    _subscribed = true;
    // Without a saved key, the value from data or the 1.0 set at construction stays.
    if (Engine::Preferences::HasKey(SOUND_VOLUME_KEY)) _soundVolume->SetValue(Engine::Preferences::GetFloat(SOUND_VOLUME_KEY));
    if (Engine::Preferences::HasKey(MUSIC_VOLUME_KEY)) _musicVolume->SetValue(Engine::Preferences::GetFloat(MUSIC_VOLUME_KEY));
}

void AudioManager::OnSoundVolumeChanged(float volume) {
    if (_soundSource) _soundSource->SetVolume(volume);
    // Stored even when no source is set, so the setting is kept either way.
    Engine::Preferences::SetFloat(SOUND_VOLUME_KEY, volume);
}

void AudioManager::OnMusicVolumeChanged(float volume) {
    if (_musicSource) _musicSource->SetVolume(volume);
    Engine::Preferences::SetFloat(MUSIC_VOLUME_KEY, volume);
}

void AudioManager::PlayMusic(const std::shared_ptr<Engine::Audio::AudioClip>& clip) {
    if (!_musicSource) return;
    _musicSource->SetClip(clip);
    _musicSource->Play();
}

void AudioManager::PlaySound(const std::shared_ptr<Engine::Audio::AudioClip>& clip, float volume) {
    if (_soundSource) _soundSource->PlayOneShot(clip, _soundVolume->Value() * volume);
}

void AudioManager::PlaySound(const std::shared_ptr<Engine::Audio::AudioClip>& clip, float maxDistance,
                             Engine::Vector3 position, float volume) {
    const float sqrDistance = (position - HearingPosition()).SqrMagnitude();
    const float sqrMaxDistance = maxDistance * maxDistance;
    // Comparing squares needs no square root, and a maxDistance of 0 returns here, before the
    // division below could divide by zero.
    if (sqrDistance >= sqrMaxDistance) return;
    // At distance 5 of a maximum 10 the factor is 1 - 25/100 = 0.75, so volume 0.8 becomes 0.6
    // before the sound volume is applied.
    PlaySound(clip, volume * (1.0f - sqrDistance / sqrMaxDistance));
}

void AudioManager::PlaySound(const AudioData& data, bool notifyEnemies, const Corvel::Entities::IEntity* sourceEntity) {
    PlaySound(data.Clip, 1.0f);
    // The alert does not depend on what the player hears: enemies are told even when no sound
    // source is set.
    if (notifyEnemies) NotifyOtherEnemies(data, sourceEntity);
}

void AudioManager::PlaySound(const std::shared_ptr<Engine::Audio::AudioClip>& clip,
                             const Corvel::Entities::IEntity& entity, float volume) {
    using Corvel::Objects::AudioAPI;
    using Corvel::Objects::CoreAPI;
    std::shared_ptr<Engine::Transform> transform;
    std::shared_ptr<Corvel::Elements::IConst<float>> maxDistance;
    // Both values are needed to place the sound, so an entity lacking either falls through to the
    // flat call.
    if (CoreAPI::TryGetTransform(entity, transform) && transform && AudioAPI::TryGetMaxAudioDistance(entity, maxDistance) &&
        maxDistance) {
        PlaySound(clip, maxDistance->Value(), transform->Position(), volume);
        return;
    }
    PlaySound(clip, volume);
}

void AudioManager::PlaySound(const AudioListConfig& clips, const Corvel::Entities::IEntity& entity, float volume) {
    // An empty list hands on a null clip.
    PlaySound(clips.GetRandom(), entity, volume);
}

// Asks EnemyUseCases for the entities that match the record's position and radius, then invokes
// each one's hearing event with the whole record. Entities without such an event are passed over.
void AudioManager::NotifyOtherEnemies(const AudioData& data, const Corvel::Entities::IEntity* sourceEntity) {
    const auto* source = Identity(sourceEntity);
    for (const auto& entity : Game::Gameplay::EnemyUseCases::FindAllSeeTarget(data.Position, data.Radius,
                                                                              Game::Gameplay::EnemyUseCases::EnemyMask())) {
        // Both sides go through Identity; otherwise a scene entity and its plain entity would
        // compare as different and the source would be told of its own sound.
        if (Identity(entity.get()) == source) continue;
        std::shared_ptr<Corvel::Elements::IEvent<AudioData>> notify;
        if (Corvel::Objects::AudioAPI::TryGetNotifyAudioAction(*entity, notify) && notify) notify->Invoke(data);
    }
}

// The volumes are properties rather than fields, so loading sets the value inside the existing
// Volume objects instead of replacing them, and pointers already handed out see the new value.
void AudioManager::Register(Engine::TypeBuilder<AudioManager> type) {
    type.Field("musicSource", &AudioManager::_musicSource)
        .Field("soundSource", &AudioManager::_soundSource)
        .Property("MusicVolume", &AudioManager::InitialMusicVolume, &AudioManager::SetInitialMusicVolume)
        .Property("SoundVolume", &AudioManager::InitialSoundVolume, &AudioManager::SetInitialSoundVolume);
}

static const Engine::TypeRegistration<AudioManager> s_type{"Game::Core::AudioManager"};
// The hearing event that enemies' configuration installs under AudioAPI::NotifyAudioAction.
static const Engine::TypeRegistration<Corvel::Elements::Event<AudioData>> s_notifyEvent{
    "Corvel::Elements::Event<Game::Core::AudioData>"};

} // namespace Game::Core
