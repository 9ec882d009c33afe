#pragma once

#include "Game/Gameplay/Player/Squad/GrenadeAbilityStats.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroAbilityStatsApplier.h"

namespace Game::Meta::HeroUpgrades {

// Roman's grenade record into his entity: damage, explosion radius and the reload timer's
// duration.
class RomanAbilityStatsApplier : public HeroAbilityStatsApplier<Gameplay::GrenadeAbilityStats> {
public:
    using HeroAbilityStatsApplier<Gameplay::GrenadeAbilityStats>::ApplyStats;
    void ApplyStats(Corvel::Entities::SceneEntity& hero, Gameplay::GrenadeAbilityStats& stats) override;
};

} // namespace Game::Meta::HeroUpgrades
