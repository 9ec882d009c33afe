#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampScreenView.h"
#include "Game/_Dev/Shop/Items/ShopItemConfigsProvider.h"
#include "Game/_Dev/Shop/Scripts/ShopCheckout.h"
#include "Game/_Dev/Shop/Scripts/ShopItemPurchaseObserver.h"
#include "Game/_Dev/Shop/Scripts/ShopItemTimersController.h"
#include "Game/_Dev/Shop/Scripts/ShopRecommendationController.h"

namespace Engine::UI {
class Text;
} // namespace Engine::UI

namespace Game::Meta {

// The shop screen (camp key 36): the wallet text, and the shop's controllers made at init and
// run by the game cycle through ShopModule. The wallet outlives the scene, so the screen's
// subscription to it ends when the screen is destroyed.
class ShopView : public CampScreenView {
public:
    ShopView();
    ~ShopView() override;

    void OnInitGame();
    void OnStartGame();
    void OnFinishGame();
    void OnTick(float deltaTime);

    void UpdateDailyTimerDuration(float duration);
    void UpdateRecommendations();

    const std::shared_ptr<ShopItemTimersController>& ItemTimersController() const { return _shopItemTimersController; }
    const std::shared_ptr<ShopRecommendationController>& RecommendationController() const { return _shopRecommendationController; }
    const std::shared_ptr<Shop::ShopItemConfigsProvider>& ItemConfigsProvider() const { return _shopItemConfigsProvider; }
    const std::shared_ptr<Shop::ShopItemPurchaseObserver>& PurchaseObserver() const { return _shopItemPurchaseObserver; }

    void SetHardCurrencyText(const std::shared_ptr<Engine::UI::Text>& text) { _hardCurrencyText = text; }
    void SetShopCheckout(const std::shared_ptr<Shop::ShopCheckout>& checkout) { _shopCheckout = checkout; }
    void SetShopItemConfigsProvider(std::shared_ptr<Shop::ShopItemConfigsProvider> provider) { _shopItemConfigsProvider = std::move(provider); }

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
    std::shared_ptr<Shop::ShopItemConfigsProvider> _shopItemConfigsProvider;

    std::shared_ptr<Shop::ShopItemPurchaseObserver> _shopItemPurchaseObserver;
    std::shared_ptr<ShopItemTimersController> _shopItemTimersController;
    std::shared_ptr<ShopRecommendationController> _shopRecommendationController;
    bool _walletSubscribed = false;
    bool _showSubscribed = false;
};

} // namespace Game::Meta
