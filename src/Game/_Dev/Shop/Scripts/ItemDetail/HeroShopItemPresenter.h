#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/BaseShopItemPresenter.h"

namespace Game::Gameplay {
class HeroesController;
} // namespace Game::Gameplay

namespace Game::Meta::HeroUpgrades {
class HeroUpgradesController;
class UpgradeHeroStatsView;
} // namespace Game::Meta::HeroUpgrades

namespace Game::Meta {

// The detail view's content for a hero good: the rank stats now and after the next rank.
class HeroShopItemPresenter : public BaseShopItemPresenter {
public:
    void OnStartGame();
    void ShowData(const std::string& heroId);
    void ShowDescription(const Shop::ShopItemConfig& good);

    // True when the hero has a rank upgrade below its highest level; a hero without one logs a
    // warning.
    static bool CanUpgrade(const std::string& heroId, const HeroUpgrades::HeroUpgradesController* heroUpgradesController);

    // The rows of a hero's rank upgrades: each value at the rank and the next rank, times the
    // level upgrade of the same stat at the hero's level. Logged when log is set.
    static void ShowRankStats(HeroUpgrades::UpgradeHeroStatsView& statsView, const std::string& heroId,
                              const Gameplay::HeroesController& heroesController,
                              const HeroUpgrades::HeroUpgradesController& heroUpgradesController, bool log);

    static void Register(Engine::TypeBuilder<HeroShopItemPresenter> type);

private:
    std::weak_ptr<HeroUpgrades::UpgradeHeroStatsView> _upgradeHeroStatsView;
    std::weak_ptr<Engine::UI::Text> _descriptionText;
    std::weak_ptr<Gameplay::HeroesController> _heroesController;
    std::weak_ptr<HeroUpgrades::HeroUpgradesController> _heroUpgradesController;
};

} // namespace Game::Meta
