/*
 * Holds the three numbers that change from one Imp level to the next; ImpConfig keeps a list of
 * these entries and ImpLevelBehaviour copies one onto the entity.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// One Imp level. Data: "HitPoints" (8), "ProjectileDamage" (2), "MeleeDamage" (3).
struct ImpLevelConfig {
    float HitPoints = 8.0f;
    float ProjectileDamage = 2.0f;
    float MeleeDamage = 3.0f;

    static void Register(Engine::TypeBuilder<ImpLevelConfig> type) {
        type.Field("HitPoints", &ImpLevelConfig::HitPoints)
            .Field("ProjectileDamage", &ImpLevelConfig::ProjectileDamage)
            .Field("MeleeDamage", &ImpLevelConfig::MeleeDamage);
    }
};

} // namespace Game::Gameplay
