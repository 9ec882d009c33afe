#pragma once

#include <memory>

#include "Game/Audio/AudioListConfig.h"
#include "Game/Audio/AudioManager.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// A random clip of the list for the entity at volume 1; nothing without a list or an audio manager.
inline void PlayEnemySound(const std::shared_ptr<Game::Core::AudioListConfig>& list, const Corvel::Entities::IEntity& entity) {
    if (!list) return;
    if (auto audio = Game::Core::AudioManager::Instance()) audio->PlaySound(*list, entity, 1.0f);
}

} // namespace Game::Gameplay
