/*
 * Adds three reactive stats to the base record's reload timer; each record creates its own, and
 * nothing here ties the cooldown stat to that timer's duration.
 */
#pragma once

#include <memory>

#include "Game/Gameplay/Player/Squad/BaseHeroAbilityStats.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"

namespace Game::Gameplay {

// The grenade thrower's ability values.
class GrenadeAbilityStats : public BaseHeroAbilityStats {
public:
    std::shared_ptr<ReactiveFloatStat> Radius = std::make_shared<ReactiveFloatStat>();
    std::shared_ptr<ReactiveFloatStat> Damage = std::make_shared<ReactiveFloatStat>();
    std::shared_ptr<ReactiveFloatStat> Cooldown = std::make_shared<ReactiveFloatStat>();
};

} // namespace Game::Gameplay
