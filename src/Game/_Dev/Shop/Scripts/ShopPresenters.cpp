/*
 * Turns shop pages into cards on screen and switches them as tabs are selected. A tab selection,
 * or the shop view being shown, reaches ShopTabsPresenter, which remembers the category and calls
 * ShowItems; that clears the old cards, picks the page and spawns a card per good. SetupItem fills
 * each card from the good's config and its optional components, and a card click is passed on
 * through OnItemViewClicked. Both presenters bind raw this pointers into signals, so they
 * unsubscribe in their destructors.
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/RectTransform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Pool/Pool.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Configs/ItemViewRarityConfig.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Utils/P.h"
#include "Game/_Dev/Shop/Items/CurrencyShopComponent.h"
#include "Game/_Dev/Shop/Items/HeroShopComponent.h"
#include "Game/_Dev/Shop/Items/ShopItemConfigsProvider.h"
#include "Game/_Dev/Shop/Items/StepShopComponent.h"
#include "Game/_Dev/Shop/Items/WeaponShopComponent.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/HeroShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopItemsPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopRecommendationController.h"
#include "Game/_Dev/Shop/Scripts/ShopTabsPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopUseCases.h"
#include "Game/_Dev/Shop/Scripts/ShopView.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopItemView.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopTabView.h"

namespace Game::Meta {

using Shop::ShopItemConfigPtr;
using Shop::ShopItemView;

// A missing service, localization config or category key gives an empty string, so the card shows
// no category text instead of failing.
std::string ShopUseCases::GetCategoryText(const Gameplay::GameConfigService* configService, Shop::ShopItemCategory category) {
    if (!configService || !configService->GameLocalizeConfig) return {};
    const auto& keys = configService->GameLocalizeConfig->ShopItemCategoryKeys;
    const auto key = keys.find(category);
    return key == keys.end() ? std::string() : Engine::Localization::Instance().GetText(key->second);
}

// ---- cards

ShopItemsPresenter::ShopItemsPresenter(const std::shared_ptr<ShopView>& shopView, std::shared_ptr<Shop::ShopItemConfigsProvider> configsProvider,
                                       std::shared_ptr<ItemViewRarityConfig> itemRarityConfig,
                                       std::shared_ptr<Engine::ObjectTemplate> bigItemViewTemplate,
                                       std::shared_ptr<Engine::ObjectTemplate> smallItemViewTemplate,
                                       std::shared_ptr<ShopRecommendationController> shopRecommendationController)
    : _bigItemViewTemplate(std::move(bigItemViewTemplate)),
      _smallItemViewTemplate(std::move(smallItemViewTemplate)),
      _shopView(shopView),
      _configsProvider(std::move(configsProvider)),
      _shopRecommendationController(std::move(shopRecommendationController)),
      _itemRarityConfig(std::move(itemRarityConfig)) {}

// The cards are pooled and can outlive this presenter; a handler still bound to it would be called
// on a destroyed object at the next click.
ShopItemsPresenter::~ShopItemsPresenter() {
    for (const auto& card : _itemViews)
        card->OnViewClicked.Unsubscribe(Engine::Action<CardPtr>::Bind<&ShopItemsPresenter::OnCardClicked>(this));
}

void ShopItemsPresenter::OnStartGame() {
    auto context = Core::Player::GameContext::Instance();
    // Without a context the controllers set earlier, for example through SetControllers, stay in
    // place.
    if (!context) return;
    std::shared_ptr<Gameplay::HeroesController> heroes;
    std::shared_ptr<HeroUpgrades::HeroUpgradesController> upgrades;
    std::shared_ptr<Gameplay::GameConfigService> configs;
    // The pointers start out null and the Try results are not checked, so the code that uses these
    // controllers has to cope with null.
    Corvel::Contexts::HeroesContextAPI::TryGetHeroesController(*context, heroes);
    Corvel::Contexts::HeroesContextAPI::TryGetHeroUpgradesController(*context, upgrades);
    Corvel::Contexts::GameContextAPI::TryGetGameConfigService(*context, configs);
    SetControllers(heroes, upgrades, configs);
}

void ShopItemsPresenter::SetControllers(const std::shared_ptr<Gameplay::HeroesController>& heroes,
                                        const std::shared_ptr<HeroUpgrades::HeroUpgradesController>& heroUpgrades,
                                        const std::shared_ptr<Gameplay::GameConfigService>& configs) {
    // The two hero controllers are stored weakly and locked at each use, while the config service
    // is kept alive by this presenter.
    _heroesController = heroes;
    _heroUpgradesController = heroUpgrades;
    _gameConfigService = configs;
}

void ShopItemsPresenter::ShowItems(ShopCategory category) {
    // Clearing comes before any early return, so a tab without a page ends up empty and not with
    // the previous tab's cards.
    ClearViews();
    if (category == ShopCategory::Recomendation) {
        // This page comes from the recommendation controller, not from the configs provider;
        // without the controller the tab stays empty and no error is logged.
        if (_shopRecommendationController) ShowPage(_shopRecommendationController->Page());
        return;
    }
    const auto pageConfig = _configsProvider ? _configsProvider->GetShopPageConfig(category) : nullptr;
    if (!pageConfig) {
        P::LogError(fmt::format("The shop has no page for tab {0}", static_cast<int>(category)));
        return;
    }
    auto view = _shopView.lock();
    if (category == ShopCategory::Materials) {
        // Bypasses ShowPage, which would make the first two goods large.
        for (const auto& good : pageConfig->Page.GetItems()) CreateItemView(good, _smallItemViewTemplate, view ? view->MainItemsContainer() : nullptr);
        if (view) {
            // No card was added on top here, but ClearViews may have just removed some, so that
            // container needs a new layout as well.
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(view->TopItemsContainer());
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(view->MainItemsContainer());
        }
        return;
    }
    if (category == ShopCategory::Characters) {
        auto heroes = _heroesController.lock();
        auto items = GetUnlockedCharacterItems(pageConfig.get(), heroes.get());
        // Index 1 is swapped below, so at least two goods are needed. That index is the second
        // large card, which puts the most recently unlocked hero on top.
        if (items.size() >= 2 && heroes)
            if (auto last = heroes->GetLastUnlockedId()) {
                // The component is dereferenced without a check, which relies on
                // GetUnlockedCharacterItems returning only goods that have a hero component.
                const auto found = std::find_if(items.begin(), items.end(), [&](const ShopItemConfigPtr& item) {
                    return item->GetComponent<Shop::HeroShopComponent>()->HeroId == last->Id;
                });
                // With goods A, B, C, D and D unlocked last, the order becomes A, D, C, B: D takes
                // the second large card and B moves to D's small one. If the hero has no good on
                // this page, the order stays as it was.
                if (found != items.end()) std::iter_swap(found, items.begin() + 1);
            }
        // The swap worked on a separate list, so the page stored in the config keeps its own
        // order.
        ShowPage(ShopPage(ShopCategory::Characters, std::move(items)));
        return;
    }
    ShowPage(pageConfig->Page);
}

void ShopItemsPresenter::ShowPage(const ShopPage& page) {
    auto view = _shopView.lock();
    const auto top = view ? view->TopItemsContainer() : nullptr;
    const auto main = view ? view->MainItemsContainer() : nullptr;
    // Each container is rebuilt after its own cards are spawned, so the layout takes them into
    // account. Five goods give two cards on top and three below.
    for (const auto& good : page.MainItems()) CreateItemView(good, _bigItemViewTemplate, top);
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(top);
    for (const auto& good : page.GeneralItems()) CreateItemView(good, _smallItemViewTemplate, main);
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(main);
}

void ShopItemsPresenter::CreateItemView(const ShopItemConfigPtr& good, const std::shared_ptr<Engine::ObjectTemplate>& itemTemplate,
                                        const std::shared_ptr<Engine::RectTransform>& container) {
    // Empty entries and a missing template are skipped, so ItemViews() can hold fewer cards than
    // the page has goods.
    if (!good || !itemTemplate) return;
    auto card = Engine::Pool::Spawn<ShopItemView>(itemTemplate, Engine::Vector3::Zero(), Engine::Quaternion::Identity(), container);
    if (!card) return;
    // The card is filled before it is subscribed and listed, so a click can't report a card
    // without its good. Being in _itemViews also means having exactly one subscription here, which
    // ClearViews and the destructor rely on.
    SetupItem(*card, good);
    card->OnViewClicked.Subscribe(Engine::Action<CardPtr>::Bind<&ShopItemsPresenter::OnCardClicked>(this));
    _itemViews.push_back(card);
}

void ShopItemsPresenter::ClearViews() {
    while (!_itemViews.empty()) {
        // Taken off the list before it is returned, so _itemViews never refers to a card that is
        // already back in the pool.
        CardPtr card = std::move(_itemViews.back());
        _itemViews.pop_back();
        card->Clear();
        // Must happen before the card is reused: CreateItemView subscribes again, and a leftover
        // handler would report one click twice.
        card->OnViewClicked.Unsubscribe(Engine::Action<CardPtr>::Bind<&ShopItemsPresenter::OnCardClicked>(this));
        Engine::Pool::Despawn(card);
    }
}

// Applies the settings common to all goods first, then lets the component blocks override them.
// Cards are reused, so states are set explicitly both on and off; when a state is set twice, the
// last call wins, and moving the blocks up would undo their overrides.
void ShopItemsPresenter::SetupItem(ShopItemView& card, const ShopItemConfigPtr& good) {
    auto& localization = Engine::Localization::Instance();
    card.Show();
    // The timer is looked up by good through the view's controller; without a view or controller
    // this step is skipped.
    if (auto view = _shopView.lock(); view && view->ItemTimersController()) card.SetTimer(view->ItemTimersController()->GetTimer(good));
    card.SetActiveTimerText(true);
    card.SetDiscount(good->Discount);
    card.SetDiscountState(true);
    card.SetIcon(good->Icon);
    card.SetCurrencyIconState(false);
    card.SetIconState(good->Category);
    card.SetName(localization.GetText(good->NameLocalizationKey));
    card.SetPrice(std::to_string(good->Price), std::to_string(ShopUseCases::CalculateOldPrice(good->Price, good->Discount)));
    if (_itemRarityConfig)
        if (const auto colour = _itemRarityConfig->Colors.find(good->Rarity); colour != _itemRarityConfig->Colors.end())
            card.SetRareColor(colour->second);
    card.SetProductValueText(ShopUseCases::GetCategoryText(_gameConfigService.get(), good->Category));
    card.SetItem(good);
    card.HideDetails();
    card.SetLimitReachedState(false);
    card.SetActiveCountText(false);
    card.SetProductCategoryTextState(true);
    // Replaces the value set above with the good's own flag; a hero good changes it once more
    // below.
    card.SetDiscountState(good->IsDiscount);

    if (auto weapon = good->GetComponent<Shop::WeaponShopComponent>()) {
        std::vector<std::shared_ptr<Engine::Sprite>> icons;
        // An empty detail still adds a null icon, so icon positions keep matching DetailConfigs.
        for (const auto& detail : weapon->DetailConfigs) icons.push_back(detail ? detail->ShopIcon : nullptr);
        card.ShowDetailIcons(icons);
    }
    // The component checks are independent, not alternatives: a good with several components goes
    // through each matching block in this order.
    if (auto step = good->GetComponent<Shop::StepShopComponent>()) {
        // The card shows the smallest amount on sale as its count, and the helper below decides
        // from the same number whether that text is visible. The category text is hidden for these
        // goods.
        card.SetItemCountText(UIUseCases::GetItemCountText(step->MinValue));
        card.SetActiveCountText(ShopUseCases::IsShowItemCountText(step->MinValue));
        card.SetProductCategoryTextState(false);
    } else {
        card.SetActiveCountText(false);
    }
    if (auto hero = good->GetComponent<Shop::HeroShopComponent>()) {
        // The temporary returned by lock() lives until the end of this statement, so the raw
        // pointer stays valid during the call; it is null if the controller is gone.
        const bool rankable = HeroShopItemPresenter::CanUpgrade(hero->HeroId, _heroUpgradesController.lock().get());
        // A hero who cannot rank up gets the limit mark and loses the discount mark, even when the
        // good itself is discounted.
        card.SetLimitReachedState(!rankable);
        card.SetDiscountState(rankable);
    }
    if (auto currency = good->GetComponent<Shop::CurrencyShopComponent>()) {
        card.SetCurrencyPackText(localization.Format("UI.ShopBonus_Format", currency->MainCurrency(), currency->BonusCurrency(), card.BonusWordFontSize()));
        // Currency packs reverse two defaults set above: the timer text goes off and the currency
        // icon comes on.
        card.SetActiveTimerText(false);
        card.SetCurrencyIconState(true);
    }
}

// ---- tabs

ShopTabsPresenter::ShopTabsPresenter(const std::shared_ptr<ShopView>& shopView, std::vector<std::weak_ptr<Shop::ShopTabView>> tabViews,
                                     ShopItemsPresenter& shopItemsPresenter)
    : _tabViews(std::move(tabViews)), _shopView(shopView), _shopItemsPresenter(shopItemsPresenter) {}

// Nothing was bound if OnStartGame never ran. Views that have already been destroyed fail to lock
// and are skipped.
ShopTabsPresenter::~ShopTabsPresenter() {
    if (!_subscribed) return;
    if (auto view = _shopView.lock()) view->OnShow.Unsubscribe(Engine::Action<>::Bind<&ShopTabsPresenter::OnShow>(this));
    for (const auto& tab : _tabViews)
        if (auto alive = tab.lock()) alive->OnSelected.Unsubscribe(Engine::Action<ShopCategory>::Bind<&ShopTabsPresenter::OnTabSelected>(this));
}

void ShopTabsPresenter::OnStartGame() {
    // A repeated start would bind the handlers twice and rebuild the cards twice per selection.
    if (_subscribed) return;
    _subscribed = true;
    if (auto view = _shopView.lock()) view->OnShow.Subscribe(Engine::Action<>::Bind<&ShopTabsPresenter::OnShow>(this));
    for (const auto& tab : _tabViews)
        if (auto alive = tab.lock()) alive->OnSelected.Subscribe(Engine::Action<ShopCategory>::Bind<&ShopTabsPresenter::OnTabSelected>(this));
}

// Goes through the normal selection path, so reopening the shop returns to the last tab with
// freshly built cards.
void ShopTabsPresenter::OnShow() { OnTabSelected(_selectedCategory); }

void ShopTabsPresenter::OnTabSelected(ShopCategory category) {
    // Stored on every selection, as OnShow reads it later. Selecting the current tab again is not
    // filtered out and rebuilds its cards too.
    _selectedCategory = category;
    _shopItemsPresenter.ShowItems(category);
}

} // namespace Game::Meta
