/*
 * Runs a shop purchase from the buy request to the granted goods. ShopCheckout only checks the
 * request and raises OnItemPurchaseSuccess; it neither charges nor grants.
 * ShopItemPurchaseObserver, once OnStartGame has subscribed it, turns the product id back into a
 * config, moves the money and hands out whatever the config's components describe. Both sides
 * apply the same hero rank check, and the checkout saves after the event has been raised.
 */
#include <memory>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Utils/P.h"
#include "Game/_Dev/Shop/Items/CurrencyShopComponent.h"
#include "Game/_Dev/Shop/Items/HeroShopComponent.h"
#include "Game/_Dev/Shop/Items/ItemsKitShopComponent.h"
#include "Game/_Dev/Shop/Items/ShopItemConfigsProvider.h"
#include "Game/_Dev/Shop/Items/StepShopComponent.h"
#include "Game/_Dev/Shop/Items/WeaponShopComponent.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/HeroShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopCheckout.h"
#include "Game/_Dev/Shop/Scripts/ShopItemPurchaseObserver.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"

namespace Game::Meta {

// False covers two cases: a hero at the top rank, which is silent, and a missing controller or
// rank upgrade, which also logs the warning. A null controller is therefore allowed.
bool HeroShopItemPresenter::CanUpgrade(const std::string& heroId, const HeroUpgrades::HeroUpgradesController* heroUpgradesController) {
    std::shared_ptr<HeroUpgrades::HeroRankUpgrade> rankUpgrade;
    if (heroUpgradesController && heroUpgradesController->TryGetRankUpgrade(heroId, rankUpgrade) && rankUpgrade)
        return !rankUpgrade->IsMaxLevel();
    P::LogWarning("No rank upgrade for hero " + heroId);
    return false;
}

} // namespace Game::Meta

namespace Game::Shop {

static const Engine::TypeRegistration<ShopCheckout> s_checkout{"Game::Shop::ShopCheckout"};

namespace {

// Looked up again on each call and not cached; null when there is no game context or the lookup
// finds nothing, so callers test the result or pass it to code that accepts null.
std::shared_ptr<Meta::HeroUpgrades::HeroUpgradesController> HeroUpgradesController() {
    auto context = Core::Player::GameContext::Instance();
    std::shared_ptr<Meta::HeroUpgrades::HeroUpgradesController> controller;
    if (context) Corvel::Contexts::HeroesContextAPI::TryGetHeroUpgradesController(*context, controller);
    return controller;
}

// Null without a camp, which is why each grant below tests the storage before adding to it.
std::shared_ptr<Meta::Inventory> CampStorage() {
    auto camp = Meta::CampContext::Instance();
    std::shared_ptr<Meta::Inventory> storage;
    if (camp) Corvel::Contexts::CampContextAPI::TryGetStorage(*camp, storage);
    return storage;
}

// A hero good is sold only while its hero can take another rank.
bool CanRankUp(const ShopItemConfig& item) {
    auto hero = item.GetComponent<HeroShopComponent>();
    if (!hero) return true;
    // The local shared pointer keeps the controller alive while CanUpgrade works with the raw one.
    auto controller = HeroUpgradesController();
    return Meta::HeroShopItemPresenter::CanUpgrade(hero->HeroId, controller.get());
}

} // namespace

// Refusals are reported through OnItemPurchaseFailed, except for a null config, which is ignored
// without an event.
void ShopCheckout::BuyShopItem(const ShopItemConfigPtr& shopItemConfig, int price, int count) {
    if (!shopItemConfig) return;
    // Checked before the money, so a hero at the top rank gives the rank message even when the
    // wallet is short as well.
    if (!CanRankUp(*shopItemConfig)) {
        OnItemPurchaseFailed.Invoke(std::string(HERO_CANNOT_RANK_UP_MESSAGE));
        return;
    }
    if (!ShopManager::CanSpendMoney(price)) {
        OnItemPurchaseFailed.Invoke(std::string(NOT_ENOUGH_MONEY_MESSAGE));
        return;
    }
    if (!OnItemPurchaseSuccess.Empty()) OnItemPurchaseSuccess.Invoke(shopItemConfig->ProductId, count, price);
    // Has to follow the success event: the observer changes the wallet and storage inside it, and
    // an earlier save would miss those changes.
    App::SaveSystem::AppSaver::Save();
}

ShopItemPurchaseObserver::ShopItemPurchaseObserver(const std::shared_ptr<ShopCheckout>& shopCheckout,
                                                   std::shared_ptr<ShopItemConfigsProvider> configsProvider)
    : _shopCheckout(shopCheckout), _configsProvider(std::move(configsProvider)) {}

ShopItemPurchaseObserver::~ShopItemPurchaseObserver() {
    // The checkout may outlive the screen that made this observer.
    if (auto checkout = _shopCheckout.lock(); checkout && _subscribed)
        checkout->OnItemPurchaseSuccess.Unsubscribe(
            Engine::Action<std::string, int, int>::Bind<&ShopItemPurchaseObserver::OnItemPurchaseSuccess>(this));
}

void ShopItemPurchaseObserver::OnStartGame() {
    auto checkout = _shopCheckout.lock();
    // The flag keeps a second call from subscribing twice, which would charge and grant each
    // purchase twice.
    if (!checkout || _subscribed) return;
    checkout->OnItemPurchaseSuccess.Subscribe(
        Engine::Action<std::string, int, int>::Bind<&ShopItemPurchaseObserver::OnItemPurchaseSuccess>(this));
    _subscribed = true;
}

// The event carries only an id, so the config is fetched again here; an id the provider does not
// know ends the purchase with no charge.
void ShopItemPurchaseObserver::OnItemPurchaseSuccess(std::string productId, int count, int price) {
    ShopItemConfigPtr item;
    if (!_configsProvider || !_configsProvider->TryGetItem(productId, item) || !item) return;
    ItemPurchased(*item, count, price);
}

void ShopItemPurchaseObserver::ItemPurchased(const ShopItemConfig& itemConfig, int count, int price) {
    // Whoever raised the event, a hero who cannot rank up is not charged.
    if (!CanRankUp(itemConfig)) return;

    auto currency = itemConfig.GetComponent<CurrencyShopComponent>();
    // Currency contained in the good counts towards its price. With 50 in the wallet, a good
    // holding 100 and costing 120 passes, since 150 covers it, and the wallet ends at 30.
    if (ShopManager::HardCurrency().Value() + (currency ? currency->Currency : 0) < price) {
        P::LogError(fmt::format("Shop item {0} costs {1}, more than the wallet holds", itemConfig.ProductId, price));
        return;
    }
    // Added before the price is taken, because the check above may have relied on this currency to
    // cover it.
    if (currency) ShopManager::AddMoney(currency->Currency);
    ShopManager::SpendMoney(price);

    if (auto hero = itemConfig.GetComponent<HeroShopComponent>())
        if (auto controller = HeroUpgradesController()) controller->TryRankUp(hero->HeroId);

    if (auto kit = itemConfig.GetComponent<ItemsKitShopComponent>())
        for (const auto& entry : kit->Items)
            if (auto storage = CampStorage(); storage && entry.Config) storage->AddItems(*entry.Config, entry.Amount);

    if (auto weapon = itemConfig.GetComponent<WeaponShopComponent>())
        for (const auto& detail : weapon->DetailConfigs)
            if (auto storage = CampStorage(); storage && detail && detail->DetailBlueprint) storage->AddItems(*detail->DetailBlueprint, 1);

    // The amount here comes from count, whereas a kit carries an amount for each entry and a
    // weapon adds one of each detail.
    if (auto step = itemConfig.GetComponent<StepShopComponent>())
        if (auto storage = CampStorage(); storage && step->ItemConfig) storage->AddItems(*step->ItemConfig, count);
}

} // namespace Game::Shop
