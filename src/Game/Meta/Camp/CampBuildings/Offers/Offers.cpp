/*
 * Runs the starter offer from its camp entry to the granted pack. The entry waits for the quest
 * manager to be ready, hides itself unless the unlocking quest is done and the offer unclaimed,
 * and opens the popup by itself the first time. The popup builds its icons and info lines from the
 * shop item's kit and passes a claim to its presenter, which grants, records, saves and hides the
 * popup. OnClaimed then tells the entry to hide too. The static id lists of OffersUI link these
 * steps.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Game/App/AppContext.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryDetailStatView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailConfig.h"
#include "Game/Meta/Camp/CampBuildings/Offers/OfferPopupPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Offers/OfferPopupView.h"
#include "Game/Meta/Camp/CampBuildings/Offers/OfferPopupViewItem.h"
#include "Game/Meta/Camp/CampBuildings/Offers/OffersUI.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/ScreenParts.h"
#include "Game/Meta/Inventory/Craft/UI/CraftNotifyView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/_Dev/Shop/Items/HeroShopComponent.h"
#include "Game/_Dev/Shop/Items/ItemsKitShopComponent.h"
#include "Game/_Dev/Shop/Items/StepShopComponent.h"
#include "Game/_Dev/Shop/Items/WeaponShopComponent.h"
#include "Modules/BaseUI/Wired.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace Game::Meta::Camp {

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Corvel::Contexts::QuestsContextAPI;
using Modules::BaseUI::AliveOrNull;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Does nothing without an app context or a save manager; the id then stays only in the list in
// memory.
void SaveOffers() {
    auto app = ::App::AppContext::Instance();
    auto manager = app ? AppContextAPI::GetOffersSaveLoadManager(*app) : nullptr;
    if (manager) manager->Save();
}

// Looks only at the first component, so a kit must stand first to be displayed. The returned
// pointer aims into that component and is valid only while the shop item keeps it.
const std::vector<Shop::ShopItemComponentData>* KitItems(const Shop::ShopItemConfigPtr& item) {
    if (!item || item->Components.empty()) return nullptr;
    auto kit = std::dynamic_pointer_cast<Shop::ItemsKitShopComponent>(item->Components.front());
    return kit ? &kit->Items : nullptr;
}

// Removes children from the last to the first. The destruction has to be immediate, because the
// loop reads ChildCount again and would not end if the child stayed until later.
void DestroyChildren(const std::shared_ptr<Engine::Transform>& parent) {
    if (!parent) return;
    while (parent->ChildCount() > 0) Engine::DestroyImmediate(parent->GetChild(parent->ChildCount() - 1)->GameObject());
}

} // namespace

// ---- entry

bool OffersUI::IsClaimed(const std::string& offerId) { return Contains(ClaimedOffers(), offerId); }

void OffersUI::AddClaimedOffer(const std::string& offerId) {
    // Keeps the list free of duplicates and spares a write to disk.
    if (IsClaimed(offerId)) return;
    ClaimedOffers().push_back(offerId);
    SaveOffers();
}

void OffersUI::AddShownOffer(const std::string& offerId) {
    if (Contains(ShownOffers(), offerId)) return;
    ShownOffers().push_back(offerId);
    SaveOffers();
}

std::shared_ptr<OfferPopupView> OffersUI::SpawnedOffer() const {
    auto spawned = AliveOrNull(_spawnedOffer);
    auto object = spawned ? spawned->GameObject() : nullptr;
    return object ? object->GetComponent<OfferPopupView>() : nullptr;
}

void OffersUI::Start() {
    auto manager = ScreenParts::FromGameContext(&QuestsContextAPI::TryGetGlobalQuestManager);
    if (!manager) return;
    // A manager that is already initialised is checked at once, as waiting for OnInit could mean
    // waiting for a signal that has passed.
    if (manager->IsInited()) {
        CheckQuest();
        return;
    }
    manager->OnInit.Subscribe(Engine::Action<>::Bind<&OffersUI::CheckQuest>(this));
    // Remembered so that the handler is later removed from this same manager.
    _questManager = manager;
}

// Can be called repeatedly: after the first call the weak pointer is empty and nothing is
// unsubscribed.
void OffersUI::StopListeningToQuests() {
    if (auto manager = _questManager.lock()) manager->OnInit.Unsubscribe(Engine::Action<>::Bind<&OffersUI::CheckQuest>(this));
    _questManager.reset();
}

void OffersUI::OnDestroy() {
    // Both handlers hold a raw this, so they are detached before the object goes away.
    StopListeningToQuests();
    if (auto popup = _listenedPopup.lock()) popup->OnClaimed.Unsubscribe(Engine::Action<const std::string&>::Bind<&OffersUI::OnOfferClaimed>(this));
    _listenedPopup.reset();
}

void OffersUI::CheckQuest() {
    // Unsubscribing first makes this a one-time reaction, even if OnInit fires again.
    StopListeningToQuests();
    auto manager = ScreenParts::FromGameContext(&QuestsContextAPI::TryGetGlobalQuestManager);
    auto object = GameObject();
    // A missing manager counts as a locked offer and hides the entry as well.
    if (!manager || !manager->IsQuestCompleted(QUEST_TO_UNLOCK) || IsClaimed(_starterOfferName)) {
        if (object) object->SetActive(false);
        return;
    }
    // An offer already shown leaves the entry visible and waits for a click.
    if (!Contains(ShownOffers(), _starterOfferName)) OnFirstOfferClick();
}

void OffersUI::OnFirstOfferClick() {
    if (IsClaimed(_starterOfferName)) return;
    // Closing the popup only deactivates it, so a living one is switched on again. This avoids a
    // second instance and a second OnClaimed subscription.
    if (auto spawned = AliveOrNull(_spawnedOffer)) {
        if (auto object = spawned->GameObject()) object->SetActive(true);
        return;
    }
    // Recorded before spawning, so the automatic opening is used up even if no popup can be
    // created. On later runs the id is already listed and nothing is written.
    AddShownOffer(_starterOfferName);
    SpawnOffer();
}

void OffersUI::SpawnOffer() {
    if (!_offer) return;
    auto object = _offer->Instantiate(AliveOrNull(_offerSpawnPosition));
    if (!object) return;
    _spawnedOffer = object->Transform();
    object->SetActive(true);
    if (auto popup = object->GetComponent<OfferPopupView>()) {
        popup->OnClaimed.Subscribe(Engine::Action<const std::string&>::Bind<&OffersUI::OnOfferClaimed>(this));
        _listenedPopup = popup;
    }
}

void OffersUI::OnOfferClaimed(const std::string& offerId) {
    // Claims of other offers leave this entry visible.
    if (offerId != _starterOfferName) return;
    if (auto object = GameObject()) object->SetActive(false);
}

void OffersUI::Register(Engine::TypeBuilder<OffersUI> type) {
    type.Base<Modules::BaseUI::BaseUIView>();
    type.Field("offer", &OffersUI::_offer)
        .Field("offerSpawnPosition", &OffersUI::_offerSpawnPosition)
        .Field("starterOfferName", &OffersUI::_starterOfferName);
}

// ---- popup

OfferPopupView::OfferPopupView() = default;
OfferPopupView::~OfferPopupView() = default;

void OfferPopupView::Awake() {
    // The presenter receives _shopItem as it is now, so the item has to be set before Awake runs.
    _presenter = std::make_shared<OfferPopupPresenter>(_shopItem, this);
    Show();
    SetInfoItems();
    Engine::Localization::Instance().OnLanguageChanged.Subscribe(
        Engine::Action<const std::string&>::Bind<&OfferPopupView::OnLanguageChanged>(this));
    // Lets OnDestroy unsubscribe only if Awake got as far as subscribing.
    _listening = true;
}

void OfferPopupView::OnDestroy() {
    if (_listening)
        Engine::Localization::Instance().OnLanguageChanged.Unsubscribe(
            Engine::Action<const std::string&>::Bind<&OfferPopupView::OnLanguageChanged>(this));
    _listening = false;
}

std::shared_ptr<CraftNotifyView> OfferPopupView::NotifyView() const { return AliveOrNull(_notifyView); }

// Adds icons without clearing older ones, which suits the single call from Awake. OffersUI reopens
// the popup by activating its object and does not come through here.
void OfferPopupView::Show() { SpawnItems(); }

void OfferPopupView::Hide() {
    if (auto object = GameObject()) object->SetActive(false);
}

void OfferPopupView::SpawnItems() {
    const auto* items = KitItems(_shopItem);
    auto parent = AliveOrNull(_offerItemsSpawnPosition);
    if (!items || !_itemTemplate) return;
    for (const Shop::ShopItemComponentData& data : *items) {
        auto object = _itemTemplate->Instantiate(parent);
        if (!object) continue;
        if (auto icon = object->GetComponent<OfferPopupViewItem>()) icon->SetItem(data);
        object->SetActive(true);
    }
}

void OfferPopupView::SetInfoItems() {
    auto parent = AliveOrNull(_offerInfoContent);
    // Old lines go first because this runs again on every language change; without it each change
    // would add another full set.
    DestroyChildren(parent);
    const auto* items = KitItems(_shopItem);
    if (!items || !_infoTemplate) return;
    auto& localization = Engine::Localization::Instance();
    for (const Shop::ShopItemComponentData& data : *items) {
        auto object = _infoTemplate->Instantiate(parent);
        if (!object) continue;
        if (auto line = object->GetComponent<ArmoryDetailStatView>()) {
            const auto& item = data.Config ? data.Config->Item() : nullptr;
            // An entry without a config gets no name, but its amount is still written.
            if (item) line->SetText(localization.GetText(item->MetaData().Name_LocalizationKey));
            // An amount of 3 reads "x3".
            line->SetValue("x" + std::to_string(data.Amount));
        }
        // Activated last, so the line appears with its values already filled in.
        object->SetActive(true);
    }
}

void OfferPopupView::BuyClick() {
    // The order of the tests matters: Buy does the granting, and the signal goes out only after it
    // returned true.
    if (_presenter && _presenter->Buy() && _shopItem) OnClaimed.Invoke(_shopItem->ProductId);
}

void OfferPopupView::Register(Engine::TypeBuilder<OfferPopupView> type) {
    type.Base<Modules::BaseUI::FadeScaleUIView>();
    type.Field("shopItem", &OfferPopupView::_shopItem)
        .Field("itemTemplate", &OfferPopupView::_itemTemplate)
        .Field("notifyView", &OfferPopupView::_notifyView)
        .Field("offerItemsSpawnPosition", &OfferPopupView::_offerItemsSpawnPosition)
        .Field("infoTemplate", &OfferPopupView::_infoTemplate)
        .Field("offerInfo_Content", &OfferPopupView::_offerInfoContent);
}

void OfferPopupViewItem::SetItem(const Shop::ShopItemComponentData& data) {
    const auto& item = data.Config ? data.Config->Item() : nullptr;
    // The icon needs both a living image and an item, while the amount below is written even
    // without a config.
    if (auto image = AliveOrNull(_itemImage); image && item) image->SetSprite(item->MetaData().Icon);
    if (auto text = AliveOrNull(_itemText)) text->SetText(std::to_string(data.Amount));
}

// ---- claim

bool OfferPopupPresenter::Buy() {
    // Stops a second press: the first successful one has already put this id in the claimed list.
    if (!_shopItem || OffersUI::IsClaimed(_shopItem->ProductId)) return false;
    const std::string notice = Engine::Localization::Instance().GetText("Shop.Success_Purchase_Notify");
    auto camp = CampContext::Instance();
    auto storage = camp ? CampContextAPI::GetStorage(*camp) : nullptr;
    // The rank-up needs only the upgrades controller, so it stands outside the storage check.
    if (auto hero = _shopItem->GetComponent<Shop::HeroShopComponent>())
        if (auto upgrades = ScreenParts::FromGameContext(&HeroesContextAPI::TryGetHeroUpgradesController)) upgrades->TryRankUp(hero->HeroId);
    // The kinds of content are independent, and an item carrying several grants each of them. A
    // kit entry adds its own amount, a weapon adds one of each blueprint.
    if (storage) {
        if (auto kit = _shopItem->GetComponent<Shop::ItemsKitShopComponent>())
            for (const Shop::ShopItemComponentData& data : kit->Items)
                if (data.Config) storage->AddItems(*data.Config, data.Amount);
        if (auto weapon = _shopItem->GetComponent<Shop::WeaponShopComponent>())
            for (const auto& detail : weapon->DetailConfigs)
                if (detail && detail->DetailBlueprint) storage->AddItems(*detail->DetailBlueprint, 1);
        // One unit per claim: the step's own range belongs to the shop's slider.
        if (auto step = _shopItem->GetComponent<Shop::StepShopComponent>(); step && step->ItemConfig) storage->AddItems(*step->ItemConfig, 1);
    }
    // The claim is recorded before anything else can run, then both files are written.
    OffersUI::AddClaimedOffer(_shopItem->ProductId);
    App::SaveSystem::AppSaver::Save();
    // The notice is optional; without a view or a living notice view, the claim still succeeds.
    if (auto notify = _view ? _view->NotifyView() : nullptr) {
        notify->SetText(notice);
        notify->Show();
    }
    if (_view) _view->Hide();
    return true;
}

static const Engine::TypeRegistration<OffersUI> s_offersUI{"Game::Meta::Camp::OffersUI"};
static const Engine::TypeRegistration<OfferPopupView> s_popup{"Game::Meta::Camp::OfferPopupView"};
static const Engine::TypeRegistration<OfferPopupViewItem> s_popupItem{"Game::Meta::Camp::OfferPopupViewItem"};

} // namespace Game::Meta::Camp
