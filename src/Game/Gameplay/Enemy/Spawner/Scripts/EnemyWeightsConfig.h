#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyWeight.h"

namespace Engine {
class ReadContext;
}

// The table of placer templates the by-weight spawner draws from. Data: "EnemyWeights".
class EnemyWeightsConfig : public virtual Engine::Object {
public:
    std::vector<EnemyWeight> EnemyWeights;

    float GetTotalEnemyWeight() const;
    // The weighted draw; null (with an error) when the total weight is not above 0.
    const EnemyWeight* GetRandomEnemy() const;

    // An entry that costs nothing would let the by-weight spawner spend its budget for ever: a
    // cost of 0 or less is a data error naming the entry.
    void OnAfterDeserialize(const Engine::ReadContext& context) const;

    static void Register(Engine::TypeBuilder<EnemyWeightsConfig> type) {
        type.Field("EnemyWeights", &EnemyWeightsConfig::EnemyWeights);
    }
};
