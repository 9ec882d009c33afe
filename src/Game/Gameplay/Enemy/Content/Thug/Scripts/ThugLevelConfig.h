#pragma once

#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// One Thug level. Data: "HitPoints" (8), "MeleeDamage" (3), "MeleeForce" (8, the knock-back of melee
// and dash hits), "StoneDamage" (3).
struct ThugLevelConfig {
    float HitPoints = 8.0f;
    float MeleeDamage = 3.0f;
    float MeleeForce = 8.0f;
    float StoneDamage = 3.0f;

    static void Register(Engine::TypeBuilder<ThugLevelConfig> type) {
        type.Field("HitPoints", &ThugLevelConfig::HitPoints)
            .Field("MeleeDamage", &ThugLevelConfig::MeleeDamage)
            .Field("MeleeForce", &ThugLevelConfig::MeleeForce)
            .Field("StoneDamage", &ThugLevelConfig::StoneDamage);
    }
};

} // namespace Game::Gameplay
