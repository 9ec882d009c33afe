/*
 * Ties each craft slot to a queue card and keeps the two in step. OnStartGame makes the cards and
 * subscribes to the controller, whose signals then rewrite the cards and the occupied/unlocked
 * count. Clicks run the other way: one on a card selects it, one on its speed-up button opens the
 * popup, and an ad or a payment ends in SpeedUpSelected. The lookups in both directions go through
 * _slotViews, so a slot needs its card from CreateSlots before a signal can change what is shown
 * for it.
 */
#include "Game/Meta/Inventory/Craft/UI/CraftSlotsViewPresenter.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Pool/Pool.h"
#include "Game/Ads/AdsManager.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Core/GameConstants.h"
#include "Game/Meta/Ads/AdsUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeConfig.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingView.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Utils/P.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;
using SlotAction = Engine::Action<CraftSlotPtr>;
using CardAction = Engine::Action<CraftSlotViewPtr>;

namespace {

constexpr int ACCELERATE_COST = Core::GameConstants::ASSEMBLY_STATION_ACCELERATE_HARD_CURRENCY_COST;

} // namespace

CraftSlotsViewPresenter::CraftSlotsViewPresenter(const std::shared_ptr<CraftingBuilding>& building, CraftingView* view,
                                                 std::shared_ptr<Engine::ObjectTemplate> slotViewTemplate,
                                                 const std::shared_ptr<HardCurrencyAcceleratePopup>& popup,
                                                 const std::shared_ptr<CraftSlotsController>& controller)
    : _craftingBuilding(building), _craftingView(view), _craftSlotViewTemplate(std::move(slotViewTemplate)), _acceleratePopup(popup),
      _craftSlotsController(controller) {}

// The actions are bound to a raw this, and the cards and the controller can outlive the presenter,
// so both sets of subscriptions have to go here; a later signal would otherwise call a destroyed
// object.
CraftSlotsViewPresenter::~CraftSlotsViewPresenter() {
    OnFinishGame();
    for (const auto& [slot, card] : _slotViews) {
        card->OnViewClicked.Unsubscribe(CardAction::Bind<&CraftSlotsViewPresenter::OnViewClicked>(this));
        card->OnSpeedUpClicked.Unsubscribe(CardAction::Bind<&CraftSlotsViewPresenter::OnSpeedUpClicked>(this));
    }
}

int CraftSlotsViewPresenter::Level() const {
    auto building = _craftingBuilding.lock();
    return building ? building->Level() : 0;
}

void CraftSlotsViewPresenter::OnStartGame() {
    CreateSlots();
    // Drops an earlier subscription first, so a second start does not leave the handlers
    // subscribed twice.
    OnFinishGame();
    if (auto controller = _craftSlotsController.lock()) {
        controller->OnSlotUnlocked.Subscribe(SlotAction::Bind<&CraftSlotsViewPresenter::OnSlotUnlocked>(this));
        controller->OnSlotsChanged.Subscribe(SlotAction::Bind<&CraftSlotsViewPresenter::SlotsChanged>(this));
        controller->OnSlotCleared.Subscribe(SlotAction::Bind<&CraftSlotsViewPresenter::OnSlotCleared>(this));
        _subscribed = controller;
    }
}

void CraftSlotsViewPresenter::OnFinishGame() {
    // _subscribed names the controller that really holds the handlers. It is empty after the first
    // call or once that controller is destroyed, and then there is nothing to undo.
    if (auto controller = _subscribed.lock()) {
        controller->OnSlotUnlocked.Unsubscribe(SlotAction::Bind<&CraftSlotsViewPresenter::OnSlotUnlocked>(this));
        controller->OnSlotsChanged.Unsubscribe(SlotAction::Bind<&CraftSlotsViewPresenter::SlotsChanged>(this));
        controller->OnSlotCleared.Unsubscribe(SlotAction::Bind<&CraftSlotsViewPresenter::OnSlotCleared>(this));
    }
    _subscribed.reset();
}

void CraftSlotsViewPresenter::CreateSlots() {
    // The workshop made every slot of every level when it was created; each gets its card.
    if (auto building = _craftingBuilding.lock()) building->CreateSlots();
    auto controller = _craftSlotsController.lock();
    if (!controller) return;
    // Slots that already have a card are skipped, so this can run again after SetSlotCount adds
    // slots without giving an old slot a second card.
    for (const CraftSlotPtr& slot : controller->CraftSlots())
        if (!ViewOf(slot)) CreateSlotView(slot);
}

void CraftSlotsViewPresenter::SetSlotCount(int count, int level) {
    if (auto building = _craftingBuilding.lock()) building->SetSlotCount(count, level);
    CreateSlots();
}

void CraftSlotsViewPresenter::CreateSlotView(const CraftSlotPtr& slot) {
    auto container = _craftingView ? _craftingView->SlotsContainer() : nullptr;
    auto card = Engine::Pool::Spawn<CraftSlotView>(Wired(_craftSlotViewTemplate, "CraftSlotViewTemplate"), Engine::Vector3::Zero(),
                                                   Engine::Quaternion::Identity(), container);
    Wired(card, "CraftSlotViewTemplate");
    _slotViews.emplace_back(slot, card);
    card->OnViewClicked.Subscribe(CardAction::Bind<&CraftSlotsViewPresenter::OnViewClicked>(this));
    card->OnSpeedUpClicked.Subscribe(CardAction::Bind<&CraftSlotsViewPresenter::OnSpeedUpClicked>(this));
    UpdateViewInfo(slot, *card);
    // Shown with the Queue tab only.
    if (!_craftingView || _craftingView->SelectedCraftTabState() != CraftTabState::Queue) card->Hide();
}

CraftSlotPtr CraftSlotsViewPresenter::SlotOf(const CraftSlotView& card) const {
    for (const auto& [slot, view] : _slotViews)
        if (view.get() == &card) return slot;
    return nullptr;
}

CraftSlotViewPtr CraftSlotsViewPresenter::ViewOf(const CraftSlotPtr& slot) const {
    for (const auto& [candidate, view] : _slotViews)
        if (candidate == slot) return view;
    return nullptr;
}

std::vector<CraftSlotViewPtr> CraftSlotsViewPresenter::SlotViews() const {
    std::vector<CraftSlotViewPtr> cards;
    for (const auto& entry : _slotViews) cards.push_back(entry.second);
    return cards;
}

void CraftSlotsViewPresenter::UpdateViewInfo(const CraftSlotPtr& slot, CraftSlotView& card) {
    const int level = Level();
    // The level goes in before IsAvailable is read, so that the answer fits the building's present
    // level. Locked is decided first, then free, then occupied; a locked card returns early, and
    // its recipe and time are not touched.
    slot->CheckAvailable(level);
    card.SetUnlockState(slot->IsAvailable());
    if (!slot->IsAvailable()) {
        auto& localization = Engine::Localization::Instance();
        card.HideSpeedUpButton();
        card.SetUpgradeConditionText(localization.Format("UI.CraftUpgradeCondition_Format", slot->ConditionLevel));
        card.SetBuildingLevelText(localization.Format("UI.LevelOfBuilding_Format", level));
        return;
    }
    if (slot->IsFree)
        card.Clear();
    else
        UpdateSlotInfo(card, *slot);
}

// The free look has to be tested beside the recipe, because Clear leaves the last recipe on the
// card. A slot that crafts recipe A, goes free and starts A again compares equal, and without the
// first test the card would stay on its free look.
void CraftSlotsViewPresenter::UpdateSlotInfo(CraftSlotView& card, const CraftSlot& slot) {
    // The look changes only with the recipe; each second rewrites the time alone.
    if (card.IsFreeLook() || card.ItemReceipt() != slot.ItemReceipt) card.SetItemReceipt(slot.ItemReceipt);
    card.SetRemainingText(UIUseCases::GetLocalizeRemainingTime(slot.RemainingTime));
    SetupWatchAdsButton(card);
}

// The answer is stored on the card and read when the popup opens, so it is as fresh as the card's
// last update. With the building gone no ad is offered.
void CraftSlotsViewPresenter::SetupWatchAdsButton(CraftSlotView& card) {
    auto building = _craftingBuilding.lock();
    card.SetCanWatchAds(building && AdsUseCases::CanWatchAds(building->AdsTimeData));
}

void CraftSlotsViewPresenter::UpdateSlotsCountInfo() {
    auto text = _craftingView ? _craftingView->SlotsCountText() : nullptr;
    if (!text) return;
    int unlocked = 0;
    int occupied = 0;
    for (const auto& [slot, card] : _slotViews) {
        // Locked slots count on neither side: of five slots with three unlocked and two of those
        // crafting, the text gets 2 and 3. IsAvailable is read as it stands, which is why
        // UpdateAllSlotsInfo and ShowSlots update the cards first.
        if (!slot->IsAvailable()) continue;
        ++unlocked;
        if (!slot->IsFree) ++occupied;
    }
    text->SetText(Engine::Localization::Instance().Format("UI.SlotCount_Format", occupied, unlocked));
}

void CraftSlotsViewPresenter::UpdateAllSlotsInfo() {
    for (const auto& [slot, card] : _slotViews) UpdateViewInfo(slot, *card);
    UpdateSlotsCountInfo();
}

void CraftSlotsViewPresenter::ShowSlots() {
    for (const auto& [slot, card] : _slotViews) {
        UpdateViewInfo(slot, *card);
        card->Show();
    }
    UpdateSlotsCountInfo();
}

void CraftSlotsViewPresenter::HideSlots() {
    for (const auto& entry : _slotViews) entry.second->Hide();
}

void CraftSlotsViewPresenter::SlotsChanged(CraftSlotPtr slot) {
    if (auto card = ViewOf(slot)) UpdateViewInfo(slot, *card);
    UpdateSlotsCountInfo();
}

void CraftSlotsViewPresenter::OnSlotCleared(CraftSlotPtr slot) {
    // The card and the count are brought up to date before the screen picks another card. Outside
    // the Queue tab the selection is left alone.
    SlotsChanged(std::move(slot));
    if (_craftingView && _craftingView->SelectedCraftTabState() == CraftTabState::Queue) _craftingView->SelectFirstSlotView();
}

void CraftSlotsViewPresenter::UnselectCurrentView() {
    if (_selectedSlotView) _selectedSlotView->Unselect();
    _selectedSlotView = nullptr;
}

void CraftSlotsViewPresenter::SelectView(const CraftSlotViewPtr& card) {
    if (!card) return;
    auto slot = SlotOf(*card);
    // A click on a locked or free card ends here, before UnselectCurrentView, so the earlier
    // selection stays.
    if (!slot || !slot->IsAvailable() || slot->IsFree) return;
    UnselectCurrentView();
    card->Select();
    _selectedSlotView = card;
    card->ShowSpeedUpButton();
}

// Takes the first occupied card in slot order: with the first slot free and the next two crafting,
// the second slot's card is selected. When none is occupied, card becomes null and the present
// selection is not changed.
bool CraftSlotsViewPresenter::SelectFirstView(CraftSlotViewPtr& card) {
    for (const auto& [slot, view] : _slotViews)
        if (slot->IsAvailable() && !slot->IsFree) {
            SelectView(view);
            card = view;
            return true;
        }
    card = nullptr;
    return false;
}

void CraftSlotsViewPresenter::ShowAcceleratePopup(const CraftSlotViewPtr& card) {
    auto popup = AliveOrNull(_acceleratePopup);
    if (!popup || !card) return;
    auto& localization = Engine::Localization::Instance();
    popup->SetTitle(localization.GetText("UI.AccelerateCrafting"));
    popup->SetDescription(localization.Format("UI.SpendHardCurrencyTo_Format", ACCELERATE_COST, localization.GetText("UI.ItemCraft")));
    // The popup gets the price and the ad flag but not the card; the speed-up that follows works
    // on _selectedSlotView.
    popup->ShowPopup(ACCELERATE_COST, card->CanWatchAds());
    popup->Show();
}

void CraftSlotsViewPresenter::OnViewAdsButtonClicked() {
    auto container = _craftingView ? _craftingView->GameObject() : nullptr;
    Ads::AdsManager::ShowRewarded(container.get(), Engine::Action<bool>::Bind<&CraftSlotsViewPresenter::FinishShowRewarded>(this), "none");
}

void CraftSlotsViewPresenter::FinishShowRewarded(bool success) {
    if (success)
        OnAdComplete();
    else
        AdFailed();
}

bool CraftSlotsViewPresenter::SpeedUpSelected() {
    if (!_selectedSlotView) {
        P::LogError("You don't select slot view");
        return false;
    }
    auto building = _craftingBuilding.lock();
    auto controller = _craftSlotsController.lock();
    // A selection can outlast its craft, since the slot may go free or start another recipe while
    // the card stays selected. The false returned then tells both callers that no time was taken
    // off.
    auto slot = SlotOf(*_selectedSlotView);
    // The selected card's own slot, while it still crafts what the card shows.
    if (!building || !controller || !slot || slot->IsFree || slot->ItemReceipt != _selectedSlotView->ItemReceipt()) return false;
    controller->PassTime(slot, building->AdsRewardTime());
    return true;
}

void CraftSlotsViewPresenter::OnAdComplete() {
    if (!SpeedUpSelected()) return;
    // Recorded only after time was taken off, so an ad whose craft had already ended is not
    // counted. The save comes after both changes, and the refresh then asks again whether an ad
    // can be watched.
    if (auto building = _craftingBuilding.lock()) AdsUseCases::AddWatchAdsInfo(building->AdsTimeData);
    (void)::App::SaveSystem::AppSaver::Save();
    UpdateAllSlotsInfo();
}

void CraftSlotsViewPresenter::OnHardCurrencyPaid() {
    // The popup was given the same constant as its price, so the refund matches what was asked. No
    // ad watch is recorded on this path.
    if (!SpeedUpSelected()) {
        // The craft ended while the popup was open: the payment goes back.
        Shop::ShopManager::AddMoney(ACCELERATE_COST);
        if (auto popup = AliveOrNull(_acceleratePopup)) popup->UpdateCurrencyText();
        return;
    }
    (void)::App::SaveSystem::AppSaver::Save();
    UpdateAllSlotsInfo();
}

} // namespace Game::Meta
