#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/ImpLevelConfig.h"

namespace Game::Gameplay {

// The Imp's species-wide values and its level table (element i is level i + 1). Data: "MoveSpeed"
// (3), "ShootDistance" (5, its detection radius), "MinFollowDistance" (2) and "MaxFollowDistance"
// (7, the band it keeps to its target), "TargetFollowDistance" (5, where it backs off to),
// "AttackCooldown" (1), "LevelConfigs".
class ImpConfig : public virtual Engine::Object {
public:
    float MoveSpeed = 3.0f;
    float ShootDistance = 5.0f;
    float MinFollowDistance = 2.0f;
    float MaxFollowDistance = 7.0f;
    float TargetFollowDistance = 5.0f;
    float AttackCooldown = 1.0f;
    std::vector<ImpLevelConfig> LevelConfigs;

    bool TryGetConfig(int level, const ImpLevelConfig*& config) const {
        config = TryGetLevelConfig(LevelConfigs, level);
        return config != nullptr;
    }

    static void Register(Engine::TypeBuilder<ImpConfig> type) {
        type.Field("MoveSpeed", &ImpConfig::MoveSpeed)
            .Field("ShootDistance", &ImpConfig::ShootDistance)
            .Field("MinFollowDistance", &ImpConfig::MinFollowDistance)
            .Field("MaxFollowDistance", &ImpConfig::MaxFollowDistance)
            .Field("TargetFollowDistance", &ImpConfig::TargetFollowDistance)
            .Field("AttackCooldown", &ImpConfig::AttackCooldown)
            .Field("LevelConfigs", &ImpConfig::LevelConfigs);
    }
};

} // namespace Game::Gameplay
