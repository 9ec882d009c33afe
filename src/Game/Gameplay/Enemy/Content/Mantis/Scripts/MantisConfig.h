#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisLevelConfig.h"

namespace Game::Gameplay {

// The Mantis's species-wide values and its level table (element i is level i + 1). Data:
// "MoveSpeed" (3), "JumpToSkyDuration" (1.5, the rise and the dive), "SkyJumpDuration" (5, the hang),
// "SkyJumpDownForce" (4) and "SkyJumpDownRadius" (2) of the landing strike, "LevelConfigs".
class MantisConfig : public virtual Engine::Object {
public:
    float MoveSpeed = 3.0f;
    float JumpToSkyDuration = 1.5f;
    float SkyJumpDuration = 5.0f;
    float SkyJumpDownForce = 4.0f;
    float SkyJumpDownRadius = 2.0f;
    std::vector<MantisLevelConfig> LevelConfigs;

    bool TryGetConfig(int level, const MantisLevelConfig*& config) const {
        config = TryGetLevelConfig(LevelConfigs, level);
        return config != nullptr;
    }

    static void Register(Engine::TypeBuilder<MantisConfig> type) {
        type.Field("MoveSpeed", &MantisConfig::MoveSpeed)
            .Field("JumpToSkyDuration", &MantisConfig::JumpToSkyDuration)
            .Field("SkyJumpDuration", &MantisConfig::SkyJumpDuration)
            .Field("SkyJumpDownForce", &MantisConfig::SkyJumpDownForce)
            .Field("SkyJumpDownRadius", &MantisConfig::SkyJumpDownRadius)
            .Field("LevelConfigs", &MantisConfig::LevelConfigs);
    }
};

} // namespace Game::Gameplay
