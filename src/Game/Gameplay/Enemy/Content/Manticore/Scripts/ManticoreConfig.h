/*
 * Holds the boss's tunable values as plain data, with defaults that stand for a field the data
 * leaves out. ManticoreLevelBehaviour reads them and writes them into the entity's values, so a
 * new field needs an entry in Register and a line in ApplyUnchangedValues to have an effect.
 */
#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/ManticoreLevelConfig.h"

namespace Game::Gameplay {

// The boss's values, the same at every level. Data: "HitPoints" (100), "JumpToSkyDuration" (1.5),
// "SkyJumpDuration" (5), "JumpAttackDelay" (1), "JumpDelay" (1), "SkyJumpDownDamage" (2),
// "SkyJumpDownForce" (5), "SkyJumpDownBoxSize" (3), "MeleeDamage" (5), "RandomShootingDuration" (6),
// "PuddleLifeTime" (1), "PuddlePeriodDamage" (2), "ProjectileDamage" (3), "TargetShootCount" (3),
// "LevelConfigs".
class ManticoreConfig : public virtual Engine::Object {
public:
    // Sent through the new-maximum request, unlike the other values, which are written directly.
    float HitPoints = 100.0f;
    float JumpToSkyDuration = 1.5f;
    // Becomes the duration of the jump attack's prepare timer, whereas JumpToSkyDuration becomes
    // the jump duration.
    float SkyJumpDuration = 5.0f;
    float JumpAttackDelay = 1.0f;
    float JumpDelay = 1.0f;
    // This and the next two fields fill the entity's explosion damage, force and box size.
    float SkyJumpDownDamage = 2.0f;
    float SkyJumpDownForce = 5.0f;
    float SkyJumpDownBoxSize = 3.0f;
    float MeleeDamage = 5.0f;
    // Written to the entity's range attack duration, replacing the installer's starting value.
    float RandomShootingDuration = 6.0f;
    float PuddleLifeTime = 1.0f;
    float PuddlePeriodDamage = 2.0f;
    float ProjectileDamage = 3.0f;
    int TargetShootCount = 3;
    std::vector<ManticoreLevelConfig> LevelConfigs;

    // Overwrites config in either case: on a miss it is null and the result is false, so a
    // caller's earlier pointer does not survive.
    bool TryGetConfig(int level, const ManticoreLevelConfig*& config) const {
        config = TryGetLevelConfig(LevelConfigs, level);
        return config != nullptr;
    }

    static void Register(Engine::TypeBuilder<ManticoreConfig> type) {
        type.Field("HitPoints", &ManticoreConfig::HitPoints)
            .Field("JumpToSkyDuration", &ManticoreConfig::JumpToSkyDuration)
            .Field("SkyJumpDuration", &ManticoreConfig::SkyJumpDuration)
            .Field("JumpAttackDelay", &ManticoreConfig::JumpAttackDelay)
            .Field("JumpDelay", &ManticoreConfig::JumpDelay)
            .Field("SkyJumpDownDamage", &ManticoreConfig::SkyJumpDownDamage)
            .Field("SkyJumpDownForce", &ManticoreConfig::SkyJumpDownForce)
            .Field("SkyJumpDownBoxSize", &ManticoreConfig::SkyJumpDownBoxSize)
            .Field("MeleeDamage", &ManticoreConfig::MeleeDamage)
            .Field("RandomShootingDuration", &ManticoreConfig::RandomShootingDuration)
            .Field("PuddleLifeTime", &ManticoreConfig::PuddleLifeTime)
            .Field("PuddlePeriodDamage", &ManticoreConfig::PuddlePeriodDamage)
            .Field("ProjectileDamage", &ManticoreConfig::ProjectileDamage)
            .Field("TargetShootCount", &ManticoreConfig::TargetShootCount)
            .Field("LevelConfigs", &ManticoreConfig::LevelConfigs);
    }
};

} // namespace Game::Gameplay
