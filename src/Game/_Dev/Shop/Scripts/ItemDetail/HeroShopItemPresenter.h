#pragma once

#include <string>

namespace Game::Meta::HeroUpgrades {
class HeroUpgradesController;
} // namespace Game::Meta::HeroUpgrades

namespace Game::Meta {

// The detail view's content for a hero good.
class HeroShopItemPresenter {
public:
    // True when the hero has a rank upgrade below its highest level; a hero without one logs a
    // warning.
    static bool CanUpgrade(const std::string& heroId, const HeroUpgrades::HeroUpgradesController* heroUpgradesController);
};

} // namespace Game::Meta
