#pragma once

#include "Engine/Data/TypeBuilder.h"

// One entry of the level table. Data: "level", "ChanceWeight".
struct LevelWeight {
    int level = 0;
    float ChanceWeight = 0.0f;

    static void Register(Engine::TypeBuilder<LevelWeight> type) {
        type.Field("level", &LevelWeight::level).Field("ChanceWeight", &LevelWeight::ChanceWeight);
    }
};
