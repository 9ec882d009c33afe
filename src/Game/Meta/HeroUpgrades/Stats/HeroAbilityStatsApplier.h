#pragma once

#include <memory>

#include "Game/Gameplay/Player/Squad/BaseHeroAbilityStats.h"
#include "Game/Meta/HeroUpgrades/Stats/IHeroAbilityStatsApplier.h"

namespace Game::Meta::HeroUpgrades {

// An applier for one kind of ability record; a record of another kind is left alone.
template <class T>
class HeroAbilityStatsApplier : public virtual IHeroAbilityStatsApplier {
public:
    void ApplyStats(Corvel::Entities::SceneEntity& hero, const std::shared_ptr<Gameplay::BaseHeroAbilityStats>& stats) override {
        if (auto typed = std::dynamic_pointer_cast<T>(stats)) ApplyStats(hero, *typed);
    }

    virtual void ApplyStats(Corvel::Entities::SceneEntity& hero, T& stats) = 0;
};

} // namespace Game::Meta::HeroUpgrades
