/*
 * Ties animation events to sound effects. Init subscribes one handler per configured entry on the
 * entity's animator dispatcher; when an event is raised, its handler looks the entry up again and
 * PlayEntry hands a random clip to the AudioManager. Without a dispatcher or a config nothing is
 * subscribed, and without a manager an event passes silently.
 */
#include "Game/Audio/AudioDictionaryBehaviour.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Modules/Extensions/ArrayExtensions.h"

namespace Game::Gameplay {
namespace {

void PlayEntry(const SFXData& entry, const Corvel::Entities::IEntity& entity) {
    auto manager = Game::Core::AudioManager::Instance();
    // An entry without clips ends here, since the random pick below needs something to choose
    // from.
    if (!manager || entry.Sounds.empty()) return;
    const auto& clip = Modules::Extensions::ArrayExtensions::GetRandom(entry.Sounds);
    std::shared_ptr<Engine::Transform> transform;
    if (Corvel::Objects::CoreAPI::TryGetTransform(entity, transform) && transform)
        manager->PlaySound(clip, entry.MaxDistance, transform->Position(), entry.Volume);
    else
        manager->PlaySound(clip, entry.Volume);
}

} // namespace

void AudioDictionaryBehaviour::Init(Corvel::Entities::IEntity& entity) {
    auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity);
    if (!dispatcher || !_audioDictionaryConfig) return;
    // The handlers hold this plain pointer, so the entity must still exist whenever the dispatcher
    // raises an event.
    const auto* owner = &entity;
    for (std::size_t i = 0; i < _audioDictionaryConfig->Sounds.size(); ++i) {
        // The config is shared by every entity of a kind; each handler keeps it and its entry's place.
        dispatcher->SubscribeOnEvent(_audioDictionaryConfig->Sounds[i].SoundKey,
                                     AnimatorDispatcher::Handler([config = _audioDictionaryConfig, i, owner] {
                                         // The index is checked at play time, in case the shared
                                         // list has become shorter since Init.
                                         if (i < config->Sounds.size()) PlayEntry(config->Sounds[i], *owner);
                                     }));
    }
}

void AudioDictionaryBehaviour::Register(Engine::TypeBuilder<AudioDictionaryBehaviour> type) {
    type.Field("audioDictionaryConfig", &AudioDictionaryBehaviour::_audioDictionaryConfig);
}

static const Engine::TypeRegistration<AudioDictionaryBehaviour> s_type{"Game::Gameplay::AudioDictionaryBehaviour"};

} // namespace Game::Gameplay
