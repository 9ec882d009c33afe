#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/InfectedZombieLevelConfig.h"

namespace Game::Enemy {

// The Infected's species-wide values and its level table (element i is level i + 1).
// Data: "MoveSpeed" (3), "AttackCooldown" (1), "LevelConfigs".
class InfectedZombieConfig : public virtual Engine::Object {
public:
    float MoveSpeed = 3.0f;
    float AttackCooldown = 1.0f;
    std::vector<InfectedZombieLevelConfig> LevelConfigs;

    // The record of that level (1-based), or false and null.
    bool TryGetConfig(int level, const InfectedZombieLevelConfig*& config) const {
        config = Game::Gameplay::TryGetLevelConfig(LevelConfigs, level);
        return config != nullptr;
    }

    static void Register(Engine::TypeBuilder<InfectedZombieConfig> type) {
        type.Field("MoveSpeed", &InfectedZombieConfig::MoveSpeed)
            .Field("AttackCooldown", &InfectedZombieConfig::AttackCooldown)
            .Field("LevelConfigs", &InfectedZombieConfig::LevelConfigs);
    }
};

} // namespace Game::Enemy
