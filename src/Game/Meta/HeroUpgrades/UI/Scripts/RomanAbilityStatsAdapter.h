#pragma once

#include <memory>

#include "Game/Gameplay/Player/Squad/GrenadeAbilityStats.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroStatsView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/IHeroStatAdapter.h"

namespace Game::Meta::HeroUpgrades {

// The grenade's damage, radius and cooldown rows.
class RomanAbilityStatsAdapter : public HeroAbilityStatAdapter<Gameplay::GrenadeAbilityStats> {
public:
    explicit RomanAbilityStatsAdapter(const std::shared_ptr<HeroStatsView>& heroStatsView) : _heroStatsView(heroStatsView) {}

protected:
    void ShowStats(const Gameplay::GrenadeAbilityStats& stats) override;

private:
    std::weak_ptr<HeroStatsView> _heroStatsView;
};

} // namespace Game::Meta::HeroUpgrades
