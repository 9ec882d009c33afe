#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyWeight.h"

// The table of placer templates the by-weight spawner draws from. Data: "EnemyWeights".
class EnemyWeightsConfig : public virtual Engine::Object {
public:
    std::vector<EnemyWeight> EnemyWeights;

    float GetTotalEnemyWeight() const;
    // The weighted draw; the table must not be empty.
    const EnemyWeight& GetRandomEnemy() const;

    static void Register(Engine::TypeBuilder<EnemyWeightsConfig> type) {
        type.Field("EnemyWeights", &EnemyWeightsConfig::EnemyWeights);
    }
};
