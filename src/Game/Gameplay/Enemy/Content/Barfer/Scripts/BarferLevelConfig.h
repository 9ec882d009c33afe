/*
 * Holds the numbers for one level as plain data, with the member initialisers as defaults and
 * Register tying each data key to its member.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// One Barfer level. Data: "HitPoints" (8), "ProjectileDamage" (2), "PuddlePeriodDamage" (1),
// "DeathExplosionDamage" (3).
struct BarferLevelConfig {
    float HitPoints = 8.0f;
    float ProjectileDamage = 2.0f;
    float PuddlePeriodDamage = 1.0f;
    float DeathExplosionDamage = 3.0f;

    // A new field needs an entry here as well, or data can't set it.
    static void Register(Engine::TypeBuilder<BarferLevelConfig> type) {
        type.Field("HitPoints", &BarferLevelConfig::HitPoints)
            .Field("ProjectileDamage", &BarferLevelConfig::ProjectileDamage)
            .Field("PuddlePeriodDamage", &BarferLevelConfig::PuddlePeriodDamage)
            .Field("DeathExplosionDamage", &BarferLevelConfig::DeathExplosionDamage);
    }
};

} // namespace Game::Gameplay
