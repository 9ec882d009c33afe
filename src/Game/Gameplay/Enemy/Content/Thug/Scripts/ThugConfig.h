/*
 * Holds the Thug's tuning values as public fields with usable defaults, which data can override
 * through the keys in Register. LevelConfigs starts empty, so a default-built config, such as the
 * one ThugLevelBehaviour starts with, carries species-wide values but no level entries.
 */
#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugLevelConfig.h"

namespace Game::Gameplay {

// The Thug's species-wide values and its level table (element i is level i + 1). Data: "MoveSpeed"
// (3), "DashSpeed" (6), "DashDuration" (2), "DashTargetDistanceZ" (10), "ThrowCooldown" (3),
// "ThrowDistance" (50), "LevelConfigs".
class ThugConfig : public virtual Engine::Object {
public:
    float MoveSpeed = 3.0f;
    float DashSpeed = 6.0f;
    float DashDuration = 2.0f;
    float DashTargetDistanceZ = 10.0f;
    float ThrowCooldown = 3.0f;
    float ThrowDistance = 50.0f;
    std::vector<ThugLevelConfig> LevelConfigs;

    // The out pointer is overwritten on both outcomes: a failed lookup leaves it null, so a value
    // from an earlier call does not survive. Test the result before reading through it.
    bool TryGetConfig(int level, const ThugLevelConfig*& config) const {
        config = TryGetLevelConfig(LevelConfigs, level);
        return config != nullptr;
    }

    static void Register(Engine::TypeBuilder<ThugConfig> type) {
        type.Field("MoveSpeed", &ThugConfig::MoveSpeed)
            .Field("DashSpeed", &ThugConfig::DashSpeed)
            .Field("DashDuration", &ThugConfig::DashDuration)
            .Field("DashTargetDistanceZ", &ThugConfig::DashTargetDistanceZ)
            .Field("ThrowCooldown", &ThugConfig::ThrowCooldown)
            .Field("ThrowDistance", &ThugConfig::ThrowDistance)
            .Field("LevelConfigs", &ThugConfig::LevelConfigs);
    }
};

} // namespace Game::Gameplay
