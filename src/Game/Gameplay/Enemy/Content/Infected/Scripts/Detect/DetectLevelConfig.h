#pragma once

#include "Engine/Data/TypeBuilder.h"

namespace Game::Enemy {

// One detection band: from PercentsBorder (whole percent of DetectRadius) outwards the timer fills
// in DetectTime x DetectMultiplier seconds.
struct DetectLevelConfig {
    int PercentsBorder = 100;
    float DetectMultiplier = 1.0f;

    static void Register(Engine::TypeBuilder<DetectLevelConfig> type) {
        type.Field("PercentsBorder", &DetectLevelConfig::PercentsBorder)
            .Field("DetectMultiplier", &DetectLevelConfig::DetectMultiplier);
    }
};

} // namespace Game::Enemy
