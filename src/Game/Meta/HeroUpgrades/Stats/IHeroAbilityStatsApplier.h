#pragma once

#include <memory>

#include "Engine/Core/Object.h"

namespace Corvel::Entities {
class SceneEntity;
} // namespace Corvel::Entities

namespace Game::Gameplay {
class BaseHeroAbilityStats;
} // namespace Game::Gameplay

namespace Game::Meta::HeroUpgrades {

// Writes a hero's ability record into its live entity.
class IHeroAbilityStatsApplier : public virtual Engine::Object {
public:
    virtual void ApplyStats(Corvel::Entities::SceneEntity& hero, const std::shared_ptr<Gameplay::BaseHeroAbilityStats>& stats) = 0;
};

} // namespace Game::Meta::HeroUpgrades
