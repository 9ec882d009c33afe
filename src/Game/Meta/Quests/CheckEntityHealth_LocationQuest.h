/*
 * Declares the quest that follows one entity's hit points, with the entity, the variable and the
 * callback as the state that lookup, start and completion share.
 */
#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/CheckEntityHealth_LocationQuestConfig.h"

namespace Game::Meta {

// Watches a scene entity's hit points; only a change counts, not the value at start.
class CheckEntityHealth_LocationQuest : public LocationQuest {
public:
    explicit CheckEntityHealth_LocationQuest(std::shared_ptr<CheckEntityHealth_LocationQuestConfig> config);

    bool CanCompleteQuest() override;

protected:
    void OnStart() override;
    void OnComplete() override;

private:
    void OnHealthChanged(float health);

    std::shared_ptr<CheckEntityHealth_LocationQuestConfig> _config;
    // A shared hold keeps the object in memory, not the entity in play: OnStart still asks
    // Engine::IsAlive.
    std::shared_ptr<Corvel::Entities::SceneEntity> _sceneEntity;
    // Set in OnStart and cleared in OnComplete.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _health;
    Engine::Action<float> _onHealthChanged;
};

} // namespace Game::Meta
