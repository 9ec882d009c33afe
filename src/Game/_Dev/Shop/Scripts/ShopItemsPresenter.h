#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"
#include "Game/_Dev/Shop/Scripts/ShopCategory.h"
#include "Game/_Dev/Shop/Scripts/ShopPage.h"

namespace Engine {
class ObjectTemplate;
class RectTransform;
} // namespace Engine

namespace Game::Gameplay {
class GameConfigService;
class HeroesController;
} // namespace Game::Gameplay

namespace Game::Meta::HeroUpgrades {
class HeroUpgradesController;
} // namespace Game::Meta::HeroUpgrades

namespace Game::Shop {
class ShopItemConfigsProvider;
class ShopItemView;
class ShopPageConfig;
} // namespace Game::Shop

namespace Game::Meta {

class ItemViewRarityConfig;
class ShopRecommendationController;
class ShopView;

// Fills the shop's card containers for a tab: the page's first two goods as large cards on top,
// the rest as small cards below (the Materials tab: every good small). Cards come from the pool
// and go back to it on every tab change.
class ShopItemsPresenter {
public:
    using CardPtr = std::shared_ptr<Shop::ShopItemView>;

    ShopItemsPresenter(const std::shared_ptr<ShopView>& shopView, std::shared_ptr<Shop::ShopItemConfigsProvider> configsProvider,
                       std::shared_ptr<ItemViewRarityConfig> itemRarityConfig, std::shared_ptr<Engine::ObjectTemplate> bigItemViewTemplate,
                       std::shared_ptr<Engine::ObjectTemplate> smallItemViewTemplate,
                       std::shared_ptr<ShopRecommendationController> shopRecommendationController);
    ~ShopItemsPresenter();

    Engine::Signal<CardPtr> OnItemViewClicked;

    void OnStartGame();
    void ShowItems(ShopCategory category);
    void ClearViews();
    const std::vector<CardPtr>& ItemViews() const { return _itemViews; }

    // The hero goods of a page whose hero is unlocked / still locked, in page order; goods
    // without a hero component are in neither.
    static std::vector<Shop::ShopItemConfigPtr> GetUnlockedCharacterItems(const Shop::ShopPageConfig* pageConfig,
                                                                          const Gameplay::HeroesController* heroesController);
    static std::vector<Shop::ShopItemConfigPtr> GetNonUnlockedCharacterItems(const Shop::ShopPageConfig* pageConfig,
                                                                             const Gameplay::HeroesController* heroesController);

    // Tests and scenes without a gameplay context.
    void SetControllers(const std::shared_ptr<Gameplay::HeroesController>& heroes,
                        const std::shared_ptr<HeroUpgrades::HeroUpgradesController>& heroUpgrades,
                        const std::shared_ptr<Gameplay::GameConfigService>& configs);

private:
    void ShowPage(const ShopPage& page);
    void CreateItemView(const Shop::ShopItemConfigPtr& good, const std::shared_ptr<Engine::ObjectTemplate>& itemTemplate,
                        const std::shared_ptr<Engine::RectTransform>& container);
    void SetupItem(Shop::ShopItemView& card, const Shop::ShopItemConfigPtr& good);
    void OnCardClicked(CardPtr card) { OnItemViewClicked.Invoke(std::move(card)); }

    std::shared_ptr<Engine::ObjectTemplate> _bigItemViewTemplate;
    std::shared_ptr<Engine::ObjectTemplate> _smallItemViewTemplate;
    std::weak_ptr<ShopView> _shopView;
    std::shared_ptr<Shop::ShopItemConfigsProvider> _configsProvider;
    std::shared_ptr<ShopRecommendationController> _shopRecommendationController;
    std::shared_ptr<ItemViewRarityConfig> _itemRarityConfig;
    std::vector<CardPtr> _itemViews;
    std::weak_ptr<Gameplay::HeroesController> _heroesController;
    std::weak_ptr<HeroUpgrades::HeroUpgradesController> _heroUpgradesController;
    std::shared_ptr<Gameplay::GameConfigService> _gameConfigService;
};

} // namespace Game::Meta
