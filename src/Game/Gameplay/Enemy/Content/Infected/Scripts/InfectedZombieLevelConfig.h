/*
 * Holds the numbers that InfectedZombieLevelBehaviour::ApplyLevel gives an enemy at one level:
 * damage is written directly, hit points are requested through an event.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"

namespace Game::Enemy {

// One Infected level. Data: "HitPoints" (8), "Damage" (2).
struct InfectedZombieLevelConfig {
    float HitPoints = 8.0f;
    float Damage = 2.0f;

    static void Register(Engine::TypeBuilder<InfectedZombieLevelConfig> type) {
        type.Field("HitPoints", &InfectedZombieLevelConfig::HitPoints).Field("Damage", &InfectedZombieLevelConfig::Damage);
    }
};

} // namespace Game::Enemy
