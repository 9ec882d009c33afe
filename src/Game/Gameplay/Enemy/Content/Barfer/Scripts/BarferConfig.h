#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/BarferLevelConfig.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"

namespace Game::Gameplay {

// The Barfer's species-wide values and its level table (element i is level i + 1).
// Data: "ShootDistance" (5, its detection radius), "PuddleLifeTime" (2), "AttackCooldown" (1),
// "LevelConfigs".
class BarferConfig : public virtual Engine::Object {
public:
    float ShootDistance = 5.0f;
    float PuddleLifeTime = 2.0f;
    float AttackCooldown = 1.0f;
    std::vector<BarferLevelConfig> LevelConfigs;

    bool TryGetConfig(int level, const BarferLevelConfig*& config) const {
        config = TryGetLevelConfig(LevelConfigs, level);
        return config != nullptr;
    }

    static void Register(Engine::TypeBuilder<BarferConfig> type) {
        type.Field("ShootDistance", &BarferConfig::ShootDistance)
            .Field("PuddleLifeTime", &BarferConfig::PuddleLifeTime)
            .Field("AttackCooldown", &BarferConfig::AttackCooldown)
            .Field("LevelConfigs", &BarferConfig::LevelConfigs);
    }
};

} // namespace Game::Gameplay
