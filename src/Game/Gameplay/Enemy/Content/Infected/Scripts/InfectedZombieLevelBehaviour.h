#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/InfectedZombieConfig.h"

namespace Game::Enemy {

// At init the agent's speed and the melee cooldown (started out completed); per level the damage
// and the maximum hit points. Data: "infectedZombieConfig", "level" (1).
class InfectedZombieLevelBehaviour final : public Game::Gameplay::EnemyLevelBehaviour {
public:
    void SetConfig(std::shared_ptr<InfectedZombieConfig> config) { _infectedZombieConfig = std::move(config); }

    static void Register(Engine::TypeBuilder<InfectedZombieLevelBehaviour> type) {
        type.Base<Game::Gameplay::EnemyLevelBehaviour>().Field("infectedZombieConfig",
                                                               &InfectedZombieLevelBehaviour::_infectedZombieConfig);
    }

protected:
    void ApplyUnchangedValues(Corvel::Entities::IEntity& entity) override;
    bool ApplyLevel(Corvel::Entities::IEntity& entity, int level) override;

private:
    std::shared_ptr<InfectedZombieConfig> _infectedZombieConfig = std::make_shared<InfectedZombieConfig>();
};

} // namespace Game::Enemy
