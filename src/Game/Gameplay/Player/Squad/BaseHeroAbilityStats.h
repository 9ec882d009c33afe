#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"

namespace Game::Gameplay {

// A hero's ability values. While the hero is in the squad its reload timer is the spawned
// entity's cooldown timer, so the record and the entity share one clock.
class BaseHeroAbilityStats : public virtual Engine::Object {
public:
    ~BaseHeroAbilityStats() override = 0;

    std::shared_ptr<Corvel::Elements::Timer> ReloadTimer = std::make_shared<Corvel::Elements::Timer>();
};

inline BaseHeroAbilityStats::~BaseHeroAbilityStats() = default;

} // namespace Game::Gameplay
