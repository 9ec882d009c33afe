#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/ConfirmationPopup.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/CurrencyShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/HeroShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/IShopCurrencyPayment.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/KitShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/ShopItemDetailView.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/StepShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopCheckout.h"

namespace Game::Gameplay {
class GameConfigService;
} // namespace Game::Gameplay

namespace Game::Shop {
class ShopItemView;
} // namespace Game::Shop

namespace Game::Meta {

class CraftNotifyView;
class DetailShopItemPresenter;
class ItemViewRarityConfig;
class ShopItemsPresenter;
class ShopView;
class WeaponShopItemPresenter;

// Opens a clicked card's good in the detail view, gates the buy button on the wallet, asks for
// confirmation and buys through the checkout. Authored inside the shop screen, which owns it.
class ShopItemDetailViewPresenter : public virtual Engine::Object {
public:
    ShopItemDetailViewPresenter();
    ~ShopItemDetailViewPresenter() override;

    void Construct(ShopItemsPresenter* shopItemsPresenter) { _shopItemsPresenter = shopItemsPresenter; }
    void OnStartGame();
    // Ends every subscription; the screen calls it when it goes.
    void Dispose();

    void OnViewClicked(std::shared_ptr<Shop::ShopItemView> card);
    void UpdateViewInfo(const Shop::ShopItemConfigPtr& good);
    void OnConfirmClicked();
    void OnCancelClicked();
    void OnPopupConfirmClicked();
    void OnPopupCancelClicked();
    void OnValueChanged(float value);
    void OnItemPurchaseSuccess(std::string productId, int count, int price);
    void OnItemPurchaseFailed(std::string message);
    void HideAll();
    void ShowPresenter(BaseShopItemPresenter& presenter);
    void SetupInitValue(const Shop::ShopItemConfig& good);
    void CheckAvailablePurchase(const Shop::ShopItemConfig& good);
    // What the buy button, the popup and the purchase charge: a step good's unit price times the
    // slider's count, any other good its price.
    int PriceToCharge(const Shop::ShopItemConfig& good) const;

    const Shop::ShopItemConfigPtr& SelectedItemConfig() const noexcept { return _selectedItemConfig; }
    const BaseShopItemPresenter* SelectedPresenter() const noexcept { return _selectedShopItemPresenter; }
    const std::shared_ptr<DetailShopItemPresenter>& DetailPresenter() const noexcept { return _detailShopItemPresenter; }
    const std::shared_ptr<WeaponShopItemPresenter>& WeaponPresenter() const noexcept { return _weaponShopItemPresenter; }
    void SetCurrencyPayment(std::shared_ptr<IShopCurrencyPayment> payment) { _currencyPayment = std::move(payment); }

    static void Register(Engine::TypeBuilder<ShopItemDetailViewPresenter> type);

private:
    std::shared_ptr<Shop::ShopItemDetailView> DetailView() const;

    std::weak_ptr<Shop::ShopItemDetailView> _shopItemDetailView;
    std::weak_ptr<ShopView> _shopView;
    std::shared_ptr<ItemViewRarityConfig> _itemRarityConfig;
    std::shared_ptr<HeroShopItemPresenter> _heroShopItemPresenter = std::make_shared<HeroShopItemPresenter>();
    std::shared_ptr<KitShopItemPresenter> _kitShopItemPresenter = std::make_shared<KitShopItemPresenter>();
    // Made in the constructor, so this header needs only their names.
    std::shared_ptr<DetailShopItemPresenter> _detailShopItemPresenter;
    std::shared_ptr<WeaponShopItemPresenter> _weaponShopItemPresenter;
    std::shared_ptr<StepShopItemPresenter> _stepShopItemPresenter = std::make_shared<StepShopItemPresenter>();
    std::shared_ptr<CurrencyShopItemPresenter> _currencyShopItemPresenter = std::make_shared<CurrencyShopItemPresenter>();
    std::weak_ptr<CraftNotifyView> _notifyView;
    std::weak_ptr<ConfirmationPopup> _confirmationPopup;
    float _currencyPackFontSize = 40.0f;
    std::shared_ptr<IShopCurrencyPayment> _currencyPayment = std::make_shared<NoStoreCurrencyPayment>();

    Shop::ShopItemConfigPtr _selectedItemConfig;
    ShopItemsPresenter* _shopItemsPresenter = nullptr;
    BaseShopItemPresenter* _selectedShopItemPresenter = nullptr;
    std::weak_ptr<HeroUpgrades::HeroUpgradesController> _heroUpgradesController;
    std::shared_ptr<Gameplay::GameConfigService> _gameConfigService;
    std::weak_ptr<Shop::ShopCheckout> _shopCheckout;

    // What OnStartGame subscribed to, so Dispose undoes exactly that.
    bool _started = false;
    ShopItemsPresenter* _listenedItems = nullptr;
    std::weak_ptr<Shop::ShopItemDetailView> _listenedView;
    std::weak_ptr<Shop::ShopCheckout> _listenedCheckout;
    std::weak_ptr<ConfirmationPopup> _listenedPopup;
};

} // namespace Game::Meta
