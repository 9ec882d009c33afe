#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Gameplay {
class HeroesController;
} // namespace Game::Gameplay

namespace Game::Meta::HeroUpgrades {
class HeroUpgradesController;
class UpgradeHeroStatsView;
} // namespace Game::Meta::HeroUpgrades

namespace Game::Shop {

// A hero's rank stats, now and after the next rank, for scenes that bind it; the shop's hero
// content shows the same rows.
class HeroRankUpgradeView : public Modules::BaseUI::BaseUIView {
public:
    void ShowData(const std::string& heroId);

    static void Register(Engine::TypeBuilder<HeroRankUpgradeView> type);

private:
    std::weak_ptr<Meta::HeroUpgrades::UpgradeHeroStatsView> _upgradeHeroStatsView;
    std::weak_ptr<Gameplay::HeroesController> _heroesController;
    std::weak_ptr<Meta::HeroUpgrades::HeroUpgradesController> _heroUpgradesController;
};

} // namespace Game::Shop
