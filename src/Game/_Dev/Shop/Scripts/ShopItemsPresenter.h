#pragma once

#include <vector>

#include "Game/_Dev/Shop/Items/ShopItemConfig.h"

namespace Game::Gameplay {
class HeroesController;
} // namespace Game::Gameplay

namespace Game::Shop {
class ShopPageConfig;
} // namespace Game::Shop

namespace Game::Meta {

// Fills the shop's card containers for a tab.
class ShopItemsPresenter {
public:
    // The hero goods of a page whose hero is unlocked / still locked, in page order; goods
    // without a hero component are in neither.
    static std::vector<Shop::ShopItemConfigPtr> GetUnlockedCharacterItems(const Shop::ShopPageConfig* pageConfig,
                                                                          const Gameplay::HeroesController* heroesController);
    static std::vector<Shop::ShopItemConfigPtr> GetNonUnlockedCharacterItems(const Shop::ShopPageConfig* pageConfig,
                                                                             const Gameplay::HeroesController* heroesController);
};

} // namespace Game::Meta
