/*
 * Implements the shop's detail view: one content presenter for each kind of good, and
 * ShopItemDetailViewPresenter, which chooses between them and runs the purchase. A click on a card
 * selects a good, UpdateViewInfo fills the view from its components, and confirm leads either to
 * the currency payment or through the popup to the checkout. The checkout's result comes back as
 * an event that shows a notice and enables the buttons. OnStartGame must come before use, since it
 * fetches the services and subscribes; Dispose undoes the subscriptions. The selected good and the
 * slider's value are the state these steps share.
 */
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Pool/Pool.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Configs/ItemViewRarityConfig.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailStatsInfoUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/IGunDetailService.h"
#include "Game/Meta/Camp/CampBuildings/Armory/WeaponStatValueUseCases.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/ScreenParts.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroStatsView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftNotifyView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingSlider.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Utils/P.h"
#include "Game/_Dev/Shop/Items/CurrencyShopComponent.h"
#include "Game/_Dev/Shop/Items/HeroShopComponent.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/DetailShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/ShopItemDetailViewPresenter.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/WeaponShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopCheckout.h"
#include "Game/_Dev/Shop/Scripts/ShopItemsPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"
#include "Game/_Dev/Shop/Scripts/ShopUseCases.h"
#include "Game/_Dev/Shop/Scripts/ShopView.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopItemView.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Modules::BaseUI::AliveOrNull;

using ScreenParts::FromGameContext;
using ScreenParts::SetText;

namespace {

std::shared_ptr<Gameplay::GameConfigService> GameConfigs() { return FromGameContext(&GameContextAPI::TryGetGameConfigService); }

std::shared_ptr<IGunDetailService> GunDetails() { return FromGameContext(&CampContextAPI::TryGetGunDetailService); }

// A template because kit cards and weapon cards share the setter names but no common interface
// here. The two tables are looked up separately, so a rarity may have a sprite without a colour.
template <class Card>
void SetRarity(Card& card, const ItemViewRarityConfig* rarityConfig, ItemRarity rarity) {
    if (!rarityConfig) return;
    if (auto sprite = rarityConfig->ShopLineSpites.find(rarity); sprite != rarityConfig->ShopLineSpites.end())
        card.SetRaritySprite(sprite->second);
    if (auto colour = rarityConfig->ShopSeparateLineColors.find(rarity); colour != rarityConfig->ShopSeparateLineColors.end())
        card.SetSeparatingLineColor(colour->second);
}

} // namespace

// ---- hero goods

void HeroShopItemPresenter::OnStartGame() {
    // Kept weakly and looked up once; until this has run, ShowData finds no controllers and
    // returns without drawing.
    _heroesController = FromGameContext(&HeroesContextAPI::TryGetHeroesController);
    _heroUpgradesController = FromGameContext(&HeroesContextAPI::TryGetHeroUpgradesController);
}

void HeroShopItemPresenter::ShowData(const std::string& heroId) {
    auto heroes = _heroesController.lock();
    auto upgrades = _heroUpgradesController.lock();
    auto stats = AliveOrNull(_upgradeHeroStatsView);
    if (!heroes || !upgrades || !stats) return;
    ShowRankStats(*stats, heroId, *heroes, *upgrades, true);
}

void HeroShopItemPresenter::ShowRankStats(HeroUpgrades::UpgradeHeroStatsView& statsView, const std::string& heroId,
                                          const Gameplay::HeroesController& heroesController,
                                          const HeroUpgrades::HeroUpgradesController& heroUpgradesController, bool log) {
    // Clearing comes before the look-ups, so an unknown hero leaves an empty table and not the
    // rows of the hero shown before.
    statsView.ClearStats();
    const auto hero = heroesController.GetHeroData(heroId);
    const auto& list = heroUpgradesController.GetHeroUpgradesList(heroId);
    if (!hero || !list) return;
    const int rank = hero->CommonStats->Rank->Value();
    const int level = hero->CommonStats->Level->Value();
    auto& localization = Engine::Localization::Instance();
    for (const auto& upgrade : list->HeroRankUpgrades) {
        if (!upgrade) continue;
        if (log) P::Log("Rank upgrade = " + upgrade->Id());
        float value = upgrade->GetHeroUpgradeValueByLevel(rank);
        float next = upgrade->GetHeroUpgradeValueByLevel(rank + 1);
        std::shared_ptr<HeroUpgrades::HeroUpgrade> levelUpgrade;
        // Rank and level upgrades of the same stat multiply. With 100 at this rank, 120 at the
        // next and a level factor of 1.5, the row reads 150 and 180. The factor is the same on
        // both sides because the purchase raises the rank, not the level. A stat without a level
        // upgrade shows its plain rank values.
        if (list->TryGetLevelUpgradeById(upgrade->GetHeroUpgradeId(), levelUpgrade) && levelUpgrade) {
            const float factor = levelUpgrade->GetHeroUpgradeValueByLevel(level);
            value *= factor;
            next *= factor;
        }
        statsView.AddStats(localization.GetText(upgrade->GetHeroUpgradeLocalizationKey()), value, next);
    }
}

void HeroShopItemPresenter::ShowDescription(const Shop::ShopItemConfig& good) {
    SetText(_descriptionText, Engine::Localization::Instance().GetText(good.DescriptionLocalizationKey));
}

// The two controllers are not listed because they come from the game context in OnStartGame, not
// from stored data.
void HeroShopItemPresenter::Register(Engine::TypeBuilder<HeroShopItemPresenter> type) {
    type.Base<BaseShopItemPresenter>()
        .Field("upgradeHeroStatsView", &HeroShopItemPresenter::_upgradeHeroStatsView)
        .Field("descriptionText", &HeroShopItemPresenter::_descriptionText);
}

// ---- kits

void KitShopItemPresenter::OnStartGame() {
    if (auto configs = GameConfigs()) _rarityConfig = configs->ItemViewRarityConfig;
}

void KitShopItemPresenter::SetupData(const Shop::ItemsKitShopComponent& kit) {
    // The previous kit's cards go back first; otherwise the new cards would stand beside them in
    // the container.
    UIUseCases::DespawnViews(_items);
    // The gradient appears from the fourth entry on: 3 entries leave it off, 4 switch it on.
    if (auto gradient = AliveOrNull(_gradientView)) gradient->SetActive(kit.Items.size() > 3);
    auto& localization = Engine::Localization::Instance();
    for (const auto& entry : kit.Items) {
        auto card = Engine::Pool::Spawn<KitShopItemCard>(Modules::BaseUI::Wired(_cardTemplate, "cardTemplate"), Engine::Vector3::Zero(),
                                                         Engine::Quaternion::Identity(), AliveOrNull(_container));
        if (!card) continue;
        card->SetAmountText(fmt::format("x{0}", entry.Amount));
        const auto item = entry.Config ? entry.Config->Item() : nullptr;
        if (item) {
            card->SetNameText(localization.GetText(item->MetaData().Name_LocalizationKey));
            card->SetIcon(item->MetaData().Icon);
            SetRarity(*card, _rarityConfig.get(), item->Rarity());
        }
        // Tracked even if the entry had no item, because the card is already on screen and has to
        // be despawned with the others.
        _items.push_back(card);
    }
}

void KitShopItemPresenter::ShowDescription(const Shop::ShopItemConfig& good) {
    SetText(_descriptionText, Engine::Localization::Instance().GetText(good.DescriptionLocalizationKey));
}

void KitShopItemPresenter::Register(Engine::TypeBuilder<KitShopItemPresenter> type) {
    type.Base<BaseShopItemPresenter>()
        .Field("container", &KitShopItemPresenter::_container)
        .Field("gradientView", &KitShopItemPresenter::_gradientView)
        .Field("cardTemplate", &KitShopItemPresenter::_cardTemplate)
        .Field("descriptionText", &KitShopItemPresenter::_descriptionText);
}

// ---- weapons

void WeaponShopItemPresenter::ShowData(const Shop::WeaponShopComponent& weapon) {
    const auto configs = GameConfigs();
    const ItemViewRarityConfig* rarityConfig = configs ? configs->ItemViewRarityConfig.get() : nullptr;
    const auto service = GunDetails();
    // Without the service the list is empty: the damage text is still written and the old cards
    // are still removed, but no new card appears.
    const auto details = service ? service->GetDetails(weapon.DetailConfigs) : IGunDetailService::DetailsVector{};
    SetupDpsText(details);
    ClearCards();
    // Counts the details the service returned, which can be fewer than the configs listed in the
    // good.
    if (auto gradient = AliveOrNull(_gradient)) gradient->SetActive(details.size() > 3);
    auto& localization = Engine::Localization::Instance();
    for (std::size_t i = 0; i < details.size(); ++i) {
        const auto& detail = details[i];
        if (!detail) continue;
        // Stats are taken at the level the player has this detail, not at a fixed one.
        const auto stats = DetailStatsInfoUseCases::GetDetailStatsInfo(detail->Id, detail->Level->Value());
        auto card =
            Engine::Pool::Spawn<WeaponDetailShopItemCard>(Modules::BaseUI::Wired(_cardTemplate, "cardTemplate"), Engine::Vector3::Zero(),
                                                          Engine::Quaternion::Identity(), AliveOrNull(_contatiner));
        if (!card) continue;
        // The service skips ids it lacks, so the detail's own config is found by id; the i-th one
        // only when none has that id.
        std::shared_ptr<DetailConfig> config;
        // With configs A, B, C and no data for A, details[0] is B; taking index 0 would put A's
        // name and icon on B's card.
        for (const auto& candidate : weapon.DetailConfigs)
            if (candidate && candidate->Id == detail->Id) {
                config = candidate;
                break;
            }
        if (!config && i < weapon.DetailConfigs.size()) config = weapon.DetailConfigs[i];
        if (config) {
            // Name and icon belong to the blueprint item, as that is what the good gives, while
            // the rarity below is the detail's own.
            if (const auto blueprint = config->DetailBlueprint ? config->DetailBlueprint->Item() : nullptr) {
                card->SetName(localization.GetText(blueprint->MetaData().Name_LocalizationKey));
                card->SetIcon(blueprint->MetaData().Icon);
            }
            SetRarity(*card, rarityConfig, config->Rare);
        }
        if (stats)
            for (const auto& stat : *stats) card->AddStat(localization.GetText(stat.NameLocalizeKey), fmt::format("{0}", stat.Value));
        _cards.push_back(card);
    }
}

// Works on all the details together, since period and damage are sums over the whole set and not
// values of one card.
void WeaponShopItemPresenter::SetupDpsText(const std::vector<std::shared_ptr<DetailData>>& details) {
    const float period = WeaponStatValueUseCases::CalculateChargingPeriod(details);
    const float damage = WeaponStatValueUseCases::CalculateDamage(details);
    // Tenths cut off, then whole tenths divided away; a period of 0 shows 0, as does a number no
    // whole number holds.
    const float tenths = std::floor(damage * 10.0f / (60.0f / period));
    // Damage 25 with period 30 gives 250 / 2 = 125 tenths, shown as 12: the fraction is dropped,
    // not rounded. The test must precede the cast, because converting NaN, infinity or a number
    // beyond int's range is undefined behaviour; 2.0e9 lies just below that limit.
    const int shown = std::isfinite(tenths) && std::fabs(tenths) < 2.0e9f ? static_cast<int>(tenths) / 10 : 0;
    SetText(_damageText, Engine::Localization::Instance().Format("UI.DPS", shown));
}

void WeaponShopItemPresenter::ClearCards() {
    while (!_cards.empty()) {
        // The card leaves the list before it is cleared and despawned, so _cards never refers to a
        // card that the pool already has.
        auto card = std::move(_cards.back());
        _cards.pop_back();
        if (!card) continue;
        // Must come before Despawn: ShowData only adds stats to the cards it spawns and relies on
        // getting them without old rows.
        card->Clear();
        Engine::Pool::Despawn(card);
    }
}

// The strings are the names under which the fields are stored, so "contatiner" has to stay as
// spelled for as long as the data uses it.
void WeaponShopItemPresenter::Register(Engine::TypeBuilder<WeaponShopItemPresenter> type) {
    type.Base<BaseShopItemPresenter>()
        .Field("cardTemplate", &WeaponShopItemPresenter::_cardTemplate)
        .Field("gradient", &WeaponShopItemPresenter::_gradient)
        .Field("contatiner", &WeaponShopItemPresenter::_contatiner)
        .Field("damageText", &WeaponShopItemPresenter::_damageText);
}

// ---- gun details

void DetailShopItemPresenter::ShowData(const Shop::UnlockDetailShopComponent& detail) {
    const std::string id = detail.DetailConfig ? detail.DetailConfig->Id : std::string();
    std::shared_ptr<DetailData> data;
    const auto service = GunDetails();
    if (!service || !service->TryGetDetail(id, data) || !data) {
        P::LogWarning(this, "Detail data " + id + " is not found");
        return;
    }
    auto stats = AliveOrNull(_upgradeHeroStatsView);
    if (!stats) return;
    stats->ClearStats();
    const auto infos = DetailStatsInfoUseCases::GetDetailStatsInfo(data->Id, data->Level->Value());
    if (!infos) return;
    auto& localization = Engine::Localization::Instance();
    // A detail has no next rank to compare with, so both columns receive the same value.
    for (const auto& info : *infos) stats->AddStats(localization.GetText(info.NameLocalizeKey), info.Value, info.Value);
}

void DetailShopItemPresenter::Register(Engine::TypeBuilder<DetailShopItemPresenter> type) {
    type.Base<BaseShopItemPresenter>().Field("upgradeHeroStatsView", &DetailShopItemPresenter::_upgradeHeroStatsView);
}

// ---- goods by the unit

void StepShopItemPresenter::SetupData(const Shop::StepShopComponent& step) {
    const auto item = step.ItemConfig ? step.ItemConfig->Item() : nullptr;
    // UpdateViewInfo calls ShowDescription after this, which writes the good's own description
    // into the same text.
    SetText(_descriptionText, item ? Engine::Localization::Instance().GetText(item->MetaData().Description_LocalizationKey) : std::string());
    auto slider = Modules::BaseUI::Wired(_craftingSlider, "craftingSlider");
    // Sets the step and the range only. The value is set later by SetupInitValue, when the slider
    // already has the new limits.
    slider->SetStep(static_cast<float>(step.Step));
    slider->SetMaxValue(static_cast<float>(step.MaxValue));
    slider->SetMinValue(static_cast<float>(step.MinValue));
    SetText(_itemCountText, UIUseCases::GetSmallItemCountText(step.MinValue));
}

void StepShopItemPresenter::SetActiveCountText(bool active) {
    if (auto text = AliveOrNull(_itemCountText))
        if (auto object = text->GameObject()) object->SetActive(active);
}

void StepShopItemPresenter::ShowDescription(const Shop::ShopItemConfig& good) {
    SetText(_descriptionText, Engine::Localization::Instance().GetText(good.DescriptionLocalizationKey));
}

// The slider works in floats; rounding, not truncating, keeps a 14.9999 from being sold as 14.
int StepShopItemPresenter::Count() const { return Engine::Mathf::RoundToInt(SliderValue()); }

// Unit price 20 with the slider at 15 gives 300.
int StepShopItemPresenter::GetPrice(int unitPrice) const { return unitPrice * Count(); }

void StepShopItemPresenter::SetValue(int value) { Modules::BaseUI::Wired(_craftingSlider, "craftingSlider")->SetValue(static_cast<float>(value)); }

void StepShopItemPresenter::SetValueText(const std::string& text) { SetText(_currencyText, text); }

float StepShopItemPresenter::SliderValue() const {
    auto slider = AliveOrNull(_craftingSlider);
    return slider ? slider->Value() : 0.0f;
}

void StepShopItemPresenter::Subscribe(const Engine::Action<float>& onValueChanged) {
    if (auto slider = AliveOrNull(_craftingSlider)) slider->OnValueChanged.Subscribe(onValueChanged);
}

void StepShopItemPresenter::Unsubscribe(const Engine::Action<float>& onValueChanged) {
    // Uses lock() where Subscribe uses AliveOrNull: for taking the handler off, it is enough that
    // the slider object still exists in memory.
    if (auto slider = _craftingSlider.lock()) slider->OnValueChanged.Unsubscribe(onValueChanged);
}

void StepShopItemPresenter::Register(Engine::TypeBuilder<StepShopItemPresenter> type) {
    type.Base<BaseShopItemPresenter>()
        .Field("craftingSlider", &StepShopItemPresenter::_craftingSlider)
        .Field("descriptionText", &StepShopItemPresenter::_descriptionText)
        .Field("currencyText", &StepShopItemPresenter::_currencyText)
        .Field("itemCountText", &StepShopItemPresenter::_itemCountText);
}

// ---- currency packs

void CurrencyShopItemPresenter::SetDescription(const std::string& localizationKey) {
    if (auto view = AliveOrNull(_descriptionView)) view->SetText(Engine::Localization::Instance().GetText(localizationKey));
}

void CurrencyShopItemPresenter::Register(Engine::TypeBuilder<CurrencyShopItemPresenter> type) {
    type.Base<BaseShopItemPresenter>().Field("descriptionView", &CurrencyShopItemPresenter::_descriptionView);
}

// The failure is raised inside this call, so OnItemPurchaseFailed has already run when Pay returns
// to OnConfirmClicked.
void NoStoreCurrencyPayment::Pay(const Shop::ShopItemConfigPtr&, Shop::ShopCheckout& checkout) {
    checkout.OnItemPurchaseFailed.Invoke(std::string(NO_STORE_MESSAGE));
}

// ---- the detail view's presenter

ShopItemDetailViewPresenter::ShopItemDetailViewPresenter()
    : _detailShopItemPresenter(std::make_shared<DetailShopItemPresenter>()),
      _weaponShopItemPresenter(std::make_shared<WeaponShopItemPresenter>()) {}

// The signals hold handlers bound to this object; left subscribed, they would call into freed
// memory.
ShopItemDetailViewPresenter::~ShopItemDetailViewPresenter() { Dispose(); }

std::shared_ptr<Shop::ShopItemDetailView> ShopItemDetailViewPresenter::DetailView() const {
    return Modules::BaseUI::Wired(_shopItemDetailView, "shopItemDetailView");
}

void ShopItemDetailViewPresenter::OnStartGame() {
    // A second start would subscribe every handler again, and one click would then act twice.
    if (_started) return;
    _started = true;
    _heroUpgradesController = FromGameContext(&HeroesContextAPI::TryGetHeroUpgradesController);
    _gameConfigService = GameConfigs();
    std::shared_ptr<Shop::ShopCheckout> checkout;
    // Outside the camp there is no checkout: goods can still be looked at, but the popup's confirm
    // buys nothing.
    if (auto camp = CampContext::Instance()) CampContextAPI::TryGetShopCheckout(*camp, checkout);
    _shopCheckout = checkout;

    auto view = DetailView();
    view->Hide();
    // The hero and kit contents need services of their own; the other presenters have no start
    // step here.
    _heroShopItemPresenter->OnStartGame();
    _kitShopItemPresenter->OnStartGame();
    if (_shopItemsPresenter) {
        _shopItemsPresenter->OnItemViewClicked.Subscribe(
            Engine::Action<std::shared_ptr<Shop::ShopItemView>>::Bind<&ShopItemDetailViewPresenter::OnViewClicked>(this));
        // The _listened fields record the objects that were really subscribed to, so that Dispose
        // unsubscribes from those same ones even if the wired fields point elsewhere by then.
        _listenedItems = _shopItemsPresenter;
    }
    view->OnConfirmClicked.Subscribe(Engine::Action<>::Bind<&ShopItemDetailViewPresenter::OnConfirmClicked>(this));
    view->OnCancelClicked.Subscribe(Engine::Action<>::Bind<&ShopItemDetailViewPresenter::OnCancelClicked>(this));
    _listenedView = view;
    if (checkout) {
        checkout->OnItemPurchaseSuccess.Subscribe(
            Engine::Action<std::string, int, int>::Bind<&ShopItemDetailViewPresenter::OnItemPurchaseSuccess>(this));
        checkout->OnItemPurchaseFailed.Subscribe(Engine::Action<std::string>::Bind<&ShopItemDetailViewPresenter::OnItemPurchaseFailed>(this));
        _listenedCheckout = checkout;
    }
    if (auto popup = AliveOrNull(_confirmationPopup)) {
        popup->OnConfirmClicked.Subscribe(Engine::Action<>::Bind<&ShopItemDetailViewPresenter::OnPopupConfirmClicked>(this));
        popup->OnCancelClicked.Subscribe(Engine::Action<>::Bind<&ShopItemDetailViewPresenter::OnPopupCancelClicked>(this));
        _listenedPopup = popup;
    }
    _stepShopItemPresenter->Subscribe(Engine::Action<float>::Bind<&ShopItemDetailViewPresenter::OnValueChanged>(this));
}

// Does nothing unless started, so calling it by hand and again from the destructor is harmless.
// Clearing the flag lets OnStartGame subscribe afresh later.
void ShopItemDetailViewPresenter::Dispose() {
    if (!_started) return;
    _started = false;
    if (_listenedItems)
        _listenedItems->OnItemViewClicked.Unsubscribe(
            Engine::Action<std::shared_ptr<Shop::ShopItemView>>::Bind<&ShopItemDetailViewPresenter::OnViewClicked>(this));
    _listenedItems = nullptr;
    // Parts that were destroyed earlier are skipped; their signals went with them.
    if (auto view = _listenedView.lock()) {
        view->OnConfirmClicked.Unsubscribe(Engine::Action<>::Bind<&ShopItemDetailViewPresenter::OnConfirmClicked>(this));
        view->OnCancelClicked.Unsubscribe(Engine::Action<>::Bind<&ShopItemDetailViewPresenter::OnCancelClicked>(this));
    }
    if (auto checkout = _listenedCheckout.lock()) {
        checkout->OnItemPurchaseSuccess.Unsubscribe(
            Engine::Action<std::string, int, int>::Bind<&ShopItemDetailViewPresenter::OnItemPurchaseSuccess>(this));
        checkout->OnItemPurchaseFailed.Unsubscribe(
            Engine::Action<std::string>::Bind<&ShopItemDetailViewPresenter::OnItemPurchaseFailed>(this));
    }
    if (auto popup = _listenedPopup.lock()) {
        popup->OnConfirmClicked.Unsubscribe(Engine::Action<>::Bind<&ShopItemDetailViewPresenter::OnPopupConfirmClicked>(this));
        popup->OnCancelClicked.Unsubscribe(Engine::Action<>::Bind<&ShopItemDetailViewPresenter::OnPopupCancelClicked>(this));
    }
    _stepShopItemPresenter->Unsubscribe(Engine::Action<float>::Bind<&ShopItemDetailViewPresenter::OnValueChanged>(this));
    _listenedView.reset();
    _listenedCheckout.reset();
    _listenedPopup.reset();
}

void ShopItemDetailViewPresenter::OnViewClicked(std::shared_ptr<Shop::ShopItemView> card) {
    if (!card || !card->ShopItemConfig()) return;
    // Remembered so that clicking the same good again does not set the slider back to its minimum.
    const auto previous = _selectedItemConfig;
    _selectedItemConfig = card->ShopItemConfig();
    DetailView()->Show();
    // The selection is stored before this call because slider events during the setup read it in
    // OnValueChanged.
    UpdateViewInfo(_selectedItemConfig);
    // Has to follow UpdateViewInfo, which gives the slider this good's range; the value set before
    // would meet the range of the previous good.
    if (_selectedItemConfig != previous) SetupInitValue(*_selectedItemConfig);
}

// Redraws the whole view for a good. One view serves all goods, so each part that a branch below
// may change is first put back to its neutral state. It runs on selection and again after a
// purchase.
void ShopItemDetailViewPresenter::UpdateViewInfo(const Shop::ShopItemConfigPtr& good) {
    if (!good) return;
    auto view = DetailView();
    auto& localization = Engine::Localization::Instance();
    view->SetDiscount(good->Discount);
    view->SetIcon(good->Icon);
    view->SetIconState(good->Category);
    view->SetName(localization.GetText(good->NameLocalizationKey));
    view->SetProductValueText(ShopUseCases::GetCategoryText(_gameConfigService.get(), good->Category));
    // For a step good both numbers are for one unit; OnValueChanged writes the total for the
    // chosen count into the step content.
    view->SetPrice(std::to_string(good->Price), std::to_string(ShopUseCases::CalculateOldPrice(good->Price, good->Discount)));
    // Only the hero branch can set this; without the reset, a hero at the top rank would leave the
    // mark on the next good.
    view->SetLimitReached(false);
    if (_itemRarityConfig)
        if (const auto colour = _itemRarityConfig->Colors.find(good->Rarity); colour != _itemRarityConfig->Colors.end())
            view->SetRareColor(colour->second);
    view->SetActiveCurrencyPackText(false);
    // A pack shown before hid the icon; every other good pays in hard currency.
    view->SetCurrencyState(false);
    view->SetDiscountState(good->IsDiscount);
    HideAll();

    // Hero and currency goods end here with a return. Weapon, kit and step do not exclude one
    // another, so a good with several of these shows all their contents.
    if (auto hero = good->GetComponent<Shop::HeroShopComponent>()) {
        ShowPresenter(*_heroShopItemPresenter);
        _heroShopItemPresenter->ShowData(hero->HeroId);
        _heroShopItemPresenter->ShowDescription(*good);
        const bool rankable = HeroShopItemPresenter::CanUpgrade(hero->HeroId, _heroUpgradesController.lock().get());
        view->SetLimitReached(!rankable);
        // Needs both a rank left to buy and enough money, which is why this branch does not use
        // CheckAvailablePurchase.
        view->SetButtonsActivateState(rankable && Shop::ShopManager::CanSpendMoney(good->Price));
        return;
    }
    if (auto currency = good->GetComponent<Shop::CurrencyShopComponent>()) {
        ShowPresenter(*_currencyShopItemPresenter);
        _currencyShopItemPresenter->SetDescription(good->DescriptionLocalizationKey);
        // A pack of 1000 with a bonus share of 0.2 is shown as 800 plus 200, not as 1000 plus 200.
        view->SetCurrencyPackText(
            localization.Format("UI.ShopBonus_Format", currency->MainCurrency(), currency->BonusCurrency(), _currencyPackFontSize));
        view->SetActiveCurrencyPackText(true);
        view->SetCurrencyState(true);
        // The pack text has just been filled and switched on, so the layout is computed now and
        // not left for a later layout pass.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(view->RectTransform());
        // No balance check, because packs are paid for outside the wallet.
        view->SetButtonsActivateState(true);
        return;
    }
    if (auto weapon = good->GetComponent<Shop::WeaponShopComponent>()) {
        ShowPresenter(*_weaponShopItemPresenter);
        _weaponShopItemPresenter->ShowData(*weapon);
    }
    if (auto kit = good->GetComponent<Shop::ItemsKitShopComponent>()) {
        ShowPresenter(*_kitShopItemPresenter);
        _kitShopItemPresenter->SetupData(*kit);
        _kitShopItemPresenter->ShowDescription(*good);
    }
    if (auto step = good->GetComponent<Shop::StepShopComponent>()) {
        ShowPresenter(*_stepShopItemPresenter);
        _stepShopItemPresenter->SetupData(*step);
        _stepShopItemPresenter->SetActiveCountText(ShopUseCases::IsShowItemCountText(step->MinValue));
        _stepShopItemPresenter->ShowDescription(*good);
    } else {
        // The count text is switched separately from the step content, so hiding that content is
        // not relied on to remove it.
        _stepShopItemPresenter->SetActiveCountText(false);
    }
    // Comes last because the price of a step good depends on the slider that SetupData has just
    // configured.
    CheckAvailablePurchase(*good);
}

// The total for a step good, the listed price for any other; the discount plays no part.
int ShopItemDetailViewPresenter::PriceToCharge(const Shop::ShopItemConfig& good) const {
    return good.GetComponent<Shop::StepShopComponent>() ? _stepShopItemPresenter->GetPrice(good.Price) : good.Price;
}

void ShopItemDetailViewPresenter::CheckAvailablePurchase(const Shop::ShopItemConfig& good) {
    DetailView()->SetButtonsActivateState(Shop::ShopManager::CanSpendMoney(PriceToCharge(good)));
}

void ShopItemDetailViewPresenter::SetupInitValue(const Shop::ShopItemConfig& good) {
    if (auto step = good.GetComponent<Shop::StepShopComponent>()) _stepShopItemPresenter->SetValue(step->MinValue);
}

// The argument is ignored, as Count reads the slider again and rounds it. The guard drops slider
// events that arrive while a good without a step component is selected.
void ShopItemDetailViewPresenter::OnValueChanged(float) {
    if (!_selectedItemConfig || !_selectedItemConfig->GetComponent<Shop::StepShopComponent>()) return;
    _stepShopItemPresenter->SetValueText(std::to_string(_stepShopItemPresenter->GetPrice(_selectedItemConfig->Price)));
    CheckAvailablePurchase(*_selectedItemConfig);
}

void ShopItemDetailViewPresenter::OnConfirmClicked() {
    if (!_selectedItemConfig) return;
    const auto& good = *_selectedItemConfig;
    P::LogError("Selected config: " + good.ProductId + " Category: " + ShopUseCases::GetCategoryName(good.Category));
    // The choice here goes by Category, while UpdateViewInfo goes by component. A pack's data
    // therefore has to carry both the Currency category and a CurrencyShopComponent.
    if (good.Category == Shop::ShopItemCategory::Currency) {
        // Must precede Pay: the payment can end during the call, and its handler enables the
        // buttons again. Disabling afterwards would leave them off.
        DetailView()->SetButtonsActivateState(false);
        if (auto checkout = _shopCheckout.lock())
            _currencyPayment->Pay(_selectedItemConfig, *checkout);
        return;
    }
    auto popup = Modules::BaseUI::Wired(_confirmationPopup, "confirmationPopup");
    popup->Show();
    // Step is the last branch in UpdateViewInfo, so a good with weapon or kit content as well
    // still has the step presenter as the selected one.
    const int price = _selectedShopItemPresenter == _stepShopItemPresenter.get() ? _stepShopItemPresenter->GetPrice(good.Price) : good.Price;
    auto& localization = Engine::Localization::Instance();
    const std::string name = localization.GetText(good.NameLocalizationKey);
    popup->SetCurrencyText(std::to_string(price));
    popup->SetDescriptionText(localization.Format("UI.SpendToBuy", price, name));
    popup->SetTitleText(name);
}

void ShopItemDetailViewPresenter::OnPopupConfirmClicked() {
    if (!_selectedItemConfig) return;
    // The copied pointer keeps the same good for the purchase and the redraw, whatever happens to
    // the selection while event handlers run.
    const auto good = _selectedItemConfig;
    int price = good->Price;
    int count = 1;
    if (good->GetComponent<Shop::StepShopComponent>()) {
        // Count and price are read before UpdateViewInfo configures the slider anew. The count
        // stays 1 for goods not sold by the unit.
        count = _stepShopItemPresenter->Count();
        price = _stepShopItemPresenter->GetPrice(good->Price);
    }
    if (auto checkout = _shopCheckout.lock()) checkout->BuyShopItem(good, price, count);
    // After the purchase the balance or the hero's rank may have changed, so limits and buttons
    // are worked out again.
    UpdateViewInfo(good);
    if (auto popup = AliveOrNull(_confirmationPopup)) popup->Hide();
}

// The selection stays, so opening the same good again counts as unchanged in OnViewClicked.
void ShopItemDetailViewPresenter::OnCancelClicked() { DetailView()->Hide(); }

void ShopItemDetailViewPresenter::OnPopupCancelClicked() {
    if (auto popup = AliveOrNull(_confirmationPopup)) popup->Hide();
}

void ShopItemDetailViewPresenter::OnItemPurchaseSuccess(std::string, int, int) {
    auto notice = AliveOrNull(_notifyView);
    // The text is set before the notice is shown, so it does not appear with an older message.
    if (notice) notice->SetText(Engine::Localization::Instance().GetText("Shop.Success_Purchase_Notify"));
    DetailView()->SetButtonsActivateState(true);
    if (notice) notice->Show();
}

void ShopItemDetailViewPresenter::OnItemPurchaseFailed(std::string) {
    // Undoes the disabling in OnConfirmClicked, so the player can try again after a failed
    // payment.
    DetailView()->SetButtonsActivateState(true);
    if (auto notice = AliveOrNull(_notifyView)) {
        notice->SetText(Engine::Localization::Instance().GetText("Shop.Failed_Purchase_Notify"));
        notice->Show();
    }
}

// Hides every content and not just the selected one, because several can be visible for one good
// while _selectedShopItemPresenter remembers only the last.
void ShopItemDetailViewPresenter::HideAll() {
    _heroShopItemPresenter->Hide();
    _kitShopItemPresenter->Hide();
    // This presenter and the weapon one are created in the constructor, so they exist even before
    // any data is loaded.
    _detailShopItemPresenter->Hide();
    _weaponShopItemPresenter->Hide();
    _currencyShopItemPresenter->Hide();
    _stepShopItemPresenter->Hide();
}

void ShopItemDetailViewPresenter::ShowPresenter(BaseShopItemPresenter& presenter) {
    // A plain pointer that owns nothing; the presenters passed in are held by this object's own
    // fields.
    _selectedShopItemPresenter = &presenter;
    presenter.Show();
}

void ShopItemDetailViewPresenter::Register(Engine::TypeBuilder<ShopItemDetailViewPresenter> type) {
    type.Field("shopItemDetailView", &ShopItemDetailViewPresenter::_shopItemDetailView)
        .Field("shopView", &ShopItemDetailViewPresenter::_shopView)
        .Field("itemRarityConfig", &ShopItemDetailViewPresenter::_itemRarityConfig)
        .Field("heroShopItemPresenter", &ShopItemDetailViewPresenter::_heroShopItemPresenter)
        .Field("kitShopItemPresenter", &ShopItemDetailViewPresenter::_kitShopItemPresenter)
        .Field("detailShopItemPresenter", &ShopItemDetailViewPresenter::_detailShopItemPresenter)
        .Field("weaponShopItemPresenter", &ShopItemDetailViewPresenter::_weaponShopItemPresenter)
        .Field("stepShopItemPresenter", &ShopItemDetailViewPresenter::_stepShopItemPresenter)
        .Field("currencyShopItemPresenter", &ShopItemDetailViewPresenter::_currencyShopItemPresenter)
        .Field("notifyView", &ShopItemDetailViewPresenter::_notifyView)
        .Field("confirmationPopup", &ShopItemDetailViewPresenter::_confirmationPopup)
        .Field("currencyPackFontSize", &ShopItemDetailViewPresenter::_currencyPackFontSize);
}

// Nothing refers to these objects by name; constructing them is what registers the presenter
// types.
static const Engine::TypeRegistration<HeroShopItemPresenter> s_heroPresenter{"Game::Meta::HeroShopItemPresenter"};
static const Engine::TypeRegistration<KitShopItemPresenter> s_kitPresenter{"Game::Meta::KitShopItemPresenter"};
static const Engine::TypeRegistration<WeaponShopItemPresenter> s_weaponPresenter{"Game::Meta::WeaponShopItemPresenter"};
static const Engine::TypeRegistration<DetailShopItemPresenter> s_detailContentPresenter{"Game::Meta::DetailShopItemPresenter"};
static const Engine::TypeRegistration<StepShopItemPresenter> s_stepPresenter{"Game::Meta::StepShopItemPresenter"};
static const Engine::TypeRegistration<CurrencyShopItemPresenter> s_currencyPresenter{"Game::Meta::CurrencyShopItemPresenter"};
static const Engine::TypeRegistration<ShopItemDetailViewPresenter> s_detailPresenter{"Game::Meta::ShopItemDetailViewPresenter"};

} // namespace Game::Meta
