#pragma once

#include <memory>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"

// One entry of a weights table: a placer template, its chance weight and its cost.
// Data: "EnemyPlacer", "ChanceWeight", "Cost".
struct EnemyWeight {
    std::shared_ptr<Engine::ObjectTemplate> EnemyPlacer;
    float ChanceWeight = 0.0f;
    float Cost = 0.0f;

    static void Register(Engine::TypeBuilder<EnemyWeight> type) {
        type.Field("EnemyPlacer", &EnemyWeight::EnemyPlacer)
            .Field("ChanceWeight", &EnemyWeight::ChanceWeight)
            .Field("Cost", &EnemyWeight::Cost);
    }
};
