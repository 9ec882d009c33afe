/*
 * Declares a location quest that keeps the entity found by its completion check, and the damage
 * subscription made on it, between start and completion.
 */
#pragma once

#include <memory>

#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/TakeDamageEntity_LocationQuestConfig.h"

namespace Game::Meta {

// Waits for any damage to a scene entity of the scene-entity registry.
class TakeDamageEntity_LocationQuest : public LocationQuest {
public:
    explicit TakeDamageEntity_LocationQuest(std::shared_ptr<TakeDamageEntity_LocationQuestConfig> config);

    bool CanCompleteQuest() override;

protected:
    void OnStart() override;
    void OnComplete() override;

private:
    void OnTakeDamage(std::shared_ptr<Game::Gameplay::DamageData> damage);

    std::shared_ptr<TakeDamageEntity_LocationQuestConfig> _config;
    // Written by each CanCompleteQuest call and null after a failed lookup. The shared pointer
    // doesn't prove that the entity is alive, hence the IsAlive tests.
    std::shared_ptr<Corvel::Entities::SceneEntity> _sceneEntity;
    std::shared_ptr<Corvel::Elements::IEvent<std::shared_ptr<Game::Gameplay::DamageData>>> _takeDamage;
    // Kept as a member because OnComplete must unsubscribe the same action that OnStart
    // subscribed.
    Engine::Action<std::shared_ptr<Game::Gameplay::DamageData>> _onTakeDamage;
};

} // namespace Game::Meta
