/*
 * Ties the shop's scene objects, configs and logic together on one camp screen. The setters put in
 * the text, containers, tabs, templates and configs, and the accessors hand the parts on to the
 * code that works with them. The text, containers, tabs and checkout are held weakly, so the
 * screen does not keep them alive; templates, configs and controllers are shared, and the tab and
 * item presenters belong to the screen alone. Code that uses a weak reference has to lock it first
 * and cope with null.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampScreenView.h"
#include "Game/_Dev/Shop/Items/ShopItemConfigsProvider.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/ShopItemDetailViewPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopCheckout.h"
#include "Game/_Dev/Shop/Scripts/ShopItemPurchaseObserver.h"
#include "Game/_Dev/Shop/Scripts/ShopItemTimersController.h"
#include "Game/_Dev/Shop/Scripts/ShopRecommendationController.h"

namespace Engine {
class ObjectTemplate;
class RectTransform;
} // namespace Engine

namespace Engine::UI {
class Text;
} // namespace Engine::UI

namespace Game::Shop {
class ShopTabView;
} // namespace Game::Shop

namespace Game::Meta {

class ItemViewRarityConfig;
class ShopItemsPresenter;
class ShopTabsPresenter;

// The shop screen (camp key 36): the wallet text, the tabs and the card lists, and the shop's
// controllers, made at init and run by the game cycle through ShopModule. The wallet outlives the scene, so the screen's
// subscription to it ends when the screen is destroyed.
class ShopView : public CampScreenView {
public:
    ShopView();
    // Has to be defined where ShopTabsPresenter and ShopItemsPresenter are complete types: they
    // are only forward-declared here, and a unique_ptr cannot delete an incomplete type.
    ~ShopView() override;

    void OnInitGame();
    void OnStartGame();
    void OnFinishGame();
    void OnTick(float deltaTime);

    void UpdateDailyTimerDuration(float duration);
    void UpdateRecommendations();

    // These accessors return a reference to the member, not a new owner. A caller that may outlive
    // the screen must copy the shared_ptr, and each one is null until its part has been set.
    const std::shared_ptr<ShopItemTimersController>& ItemTimersController() const { return _shopItemTimersController; }
    const std::shared_ptr<ShopRecommendationController>& RecommendationController() const { return _shopRecommendationController; }
    const std::shared_ptr<Shop::ShopItemConfigsProvider>& ItemConfigsProvider() const { return _shopItemConfigsProvider; }
    const std::shared_ptr<Shop::ShopItemPurchaseObserver>& PurchaseObserver() const { return _shopItemPurchaseObserver; }
    // Borrowed pointers: the screen keeps ownership, so callers must neither delete them nor hold
    // them past its life. Null while the presenter does not exist.
    ShopItemsPresenter* ItemsPresenter() const { return _shopItemsPresenter.get(); }
    ShopTabsPresenter* TabsPresenter() const { return _shopTabsPresenter.get(); }
    const std::shared_ptr<ShopItemDetailViewPresenter>& DetailViewPresenter() const { return _shopItemDetailViewPresenter; }
    // Locks the weak reference on each call, so the result is null once the container is gone;
    // otherwise it keeps the container alive for as long as the caller holds it.
    std::shared_ptr<Engine::RectTransform> MainItemsContainer() const { return _mainItemsContainer.lock(); }
    std::shared_ptr<Engine::RectTransform> TopItemsContainer() const { return _topItemsContainer.lock(); }

    void SetHardCurrencyText(const std::shared_ptr<Engine::UI::Text>& text) { _hardCurrencyText = text; }
    void SetShopCheckout(const std::shared_ptr<Shop::ShopCheckout>& checkout) { _shopCheckout = checkout; }
    void SetShopItemConfigsProvider(std::shared_ptr<Shop::ShopItemConfigsProvider> provider) { _shopItemConfigsProvider = std::move(provider); }
    void SetContainers(const std::shared_ptr<Engine::RectTransform>& main, const std::shared_ptr<Engine::RectTransform>& top) {
        _mainItemsContainer = main;
        _topItemsContainer = top;
    }
    void SetTemplates(std::shared_ptr<Engine::ObjectTemplate> small, std::shared_ptr<Engine::ObjectTemplate> big) {
        _smallShopItemViewTemplate = std::move(small);
        _bigShopItemViewTemplate = std::move(big);
    }
    void SetItemRarityConfig(std::shared_ptr<ItemViewRarityConfig> config) { _itemRarityConfig = std::move(config); }
    void SetDetailViewPresenter(std::shared_ptr<ShopItemDetailViewPresenter> presenter) { _shopItemDetailViewPresenter = std::move(presenter); }
    // Replaces the whole list and keeps the given order. The entries become weak, so something
    // else must own the tabs.
    void SetTabViews(const std::vector<std::shared_ptr<Shop::ShopTabView>>& tabs) { _tabViews.assign(tabs.begin(), tabs.end()); }

    static void Register(Engine::TypeBuilder<ShopView> type);

protected:
    void OnDestroy() override;

private:
    void OnChangedMoney(int money);
    void OnViewShow();
    void OnViewHide();
    void Unsubscribe();

    std::weak_ptr<Engine::UI::Text> _hardCurrencyText;
    std::weak_ptr<Shop::ShopCheckout> _shopCheckout;
    std::weak_ptr<Engine::RectTransform> _mainItemsContainer;
    std::weak_ptr<Engine::RectTransform> _topItemsContainer;
    std::shared_ptr<Engine::ObjectTemplate> _smallShopItemViewTemplate;
    std::shared_ptr<Engine::ObjectTemplate> _bigShopItemViewTemplate;
    std::shared_ptr<ItemViewRarityConfig> _itemRarityConfig;
    std::shared_ptr<ShopItemDetailViewPresenter> _shopItemDetailViewPresenter;
    std::shared_ptr<Shop::ShopItemConfigsProvider> _shopItemConfigsProvider;
    std::vector<std::weak_ptr<Shop::ShopTabView>> _tabViews;

    // Members are destroyed in reverse order of declaration, so at destruction these presenters go
    // before the configs and templates above them but after the screen's hold on the controllers
    // below is released.
    std::unique_ptr<ShopTabsPresenter> _shopTabsPresenter;
    std::unique_ptr<ShopItemsPresenter> _shopItemsPresenter;

    std::shared_ptr<Shop::ShopItemPurchaseObserver> _shopItemPurchaseObserver;
    std::shared_ptr<ShopItemTimersController> _shopItemTimersController;
    std::shared_ptr<ShopRecommendationController> _shopRecommendationController;
    bool _walletSubscribed = false;
    bool _showSubscribed = false;
};

} // namespace Game::Meta
