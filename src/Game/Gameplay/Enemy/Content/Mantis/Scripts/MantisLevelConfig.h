/*
 * Holds the numbers that differ between levels as plain data with defaults, so an entry that sets
 * nothing still describes a working enemy with 8 hit points.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// One Mantis level. Data: "HitPoints" (8), "MeleeDamage" (3), "SkyJumpDownDamage" (3).
struct MantisLevelConfig {
    float HitPoints = 8.0f;
    float MeleeDamage = 3.0f;
    float SkyJumpDownDamage = 3.0f;

    static void Register(Engine::TypeBuilder<MantisLevelConfig> type) {
        type.Field("HitPoints", &MantisLevelConfig::HitPoints)
            .Field("MeleeDamage", &MantisLevelConfig::MeleeDamage)
            .Field("SkyJumpDownDamage", &MantisLevelConfig::SkyJumpDownDamage);
    }
};

} // namespace Game::Gameplay
