/*
 * Runs the workshop from its creation to its save record. Slots are built for the levels of the
 * upgrade configuration; the game start then subscribes to the building and the slot controller
 * and feeds the slots the time since the last save. After that, signals open or close the screen
 * and save the game when the number of occupied slots changes. Level rewards and the save loader
 * reach the workshop through the camp context. The loader matches record entries to slots by
 * index, so the slots must exist, with their locks decided, before a record is applied.
 */
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"

#include <algorithm>
#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Ads/AdsUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/Craft/CraftSlotReward.h"
#include "Game/Meta/Inventory/Craft/CraftSlotsSaveLoader.h"
#include "Game/Meta/Inventory/Craft/CraftingBuildingReward.h"
#include "Game/Meta/Inventory/Craft/CraftingListener.h"
#include "Game/Meta/Inventory/Craft/CraftingReceiptConfigsService.h"
#include "Game/Meta/Inventory/Craft/ItemCraftUseCases.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;

namespace {

using SlotAction = Engine::Action<CraftSlotPtr>;
using PlaceAction = Engine::Action<CampPlaceType>;

// Looked up on each call rather than cached, so the rewards and the loader reach the workshop of
// the current camp. Null without a camp context, which the callers below test for.
std::shared_ptr<CraftingBuilding> Workshop() {
    auto camp = CampContext::Instance();
    return camp ? CampContextAPI::GetCraftingBuilding(*camp) : nullptr;
}

} // namespace

// ---- building

CraftingBuilding::~CraftingBuilding() { Unsubscribe(); }

void CraftingBuilding::Awake() {
    // The slots come first, so the controller handed to the screen already holds them.
    CreateSlots();
    // The screen and its slot cards exist before any save is loaded.
    if (auto view = CraftingView())
        view->Construct(_receiptsService, _craftSlotsController.lock(), std::dynamic_pointer_cast<CraftingBuilding>(shared_from_this()));
}

std::shared_ptr<Game::Meta::CraftingView> CraftingBuilding::CraftingView() const { return Modules::BaseUI::AliveOrNull(_craftingView); }

// An expired building reads as level 0, like one that is not built.
int CraftingBuilding::Level() const {
    auto building = _campBuilding.lock();
    return building ? building->Level()->Value() : 0;
}

// The order matters. Subscribing first records the occupancy from before the catch-up, so a craft
// that ends during it counts as a change and is saved. The controller must also start before time
// passes, because that is when it takes the storage that receives finished items.
void CraftingBuilding::OnStartGame() {
    Subscribe();
    if (auto view = CraftingView()) view->OnStartGame();
    auto controller = _craftSlotsController.lock();
    if (!controller) return;
    controller->OnStartGame();
    const auto time = Modules::SaveSystem::TimeService::Instance();
    // Without a time service no time is passed. A craft saved with 30 seconds left has run out
    // after 50 seconds away, while one with 80 left goes on with 30.
    controller->PassTimeToAllSlots(time ? time->SecondsPassedFromLastSave() : 0.0f);
    if (time && time->LaunchTime()) AdsUseCases::PassTime(AdsTimeData, *time->LaunchTime());
}

// Unsubscribes first, so nothing the screen or the controller signals while finishing reaches the
// handlers here.
void CraftingBuilding::OnFinishGame() {
    Unsubscribe();
    if (auto view = CraftingView()) view->OnFinishGame();
    if (auto controller = _craftSlotsController.lock()) controller->OnFinishGame();
}

void CraftingBuilding::Subscribe() {
    // Keeps a repeated start from registering the same handlers twice.
    Unsubscribe();
    if (auto building = _campBuilding.lock()) {
        building->OnOpened.Subscribe(PlaceAction::Bind<&CraftingBuilding::OnCampBuildingOpened>(this));
        building->OnZoneExit.Subscribe(PlaceAction::Bind<&CraftingBuilding::OnPlaceExited>(this));
        // Remembers the object actually subscribed to. Wire may point _campBuilding at another one
        // later, and Unsubscribe still has to reach this one.
        _subscribedBuilding = building;
    }
    if (auto controller = _craftSlotsController.lock()) {
        controller->OnSlotsChanged.Subscribe(SlotAction::Bind<&CraftingBuilding::OnSlotChanged>(this));
        controller->OnSlotCleared.Subscribe(SlotAction::Bind<&CraftingBuilding::OnSlotChanged>(this));
        // The baseline for OnSlotChanged: the first signal is compared with the present count, not
        // with a stale one.
        _occupiedSlots = controller->OccupiedSlotsCount();
        _subscribedController = controller;
    }
}

// Mirrors Subscribe: each action is built from the same method and object, and the two lists must
// stay in step. The destructor calls this too, since the actions are bound to a plain `this` that
// must not be called afterwards.
void CraftingBuilding::Unsubscribe() {
    if (auto building = _subscribedBuilding.lock()) {
        building->OnOpened.Unsubscribe(PlaceAction::Bind<&CraftingBuilding::OnCampBuildingOpened>(this));
        building->OnZoneExit.Unsubscribe(PlaceAction::Bind<&CraftingBuilding::OnPlaceExited>(this));
    }
    if (auto controller = _subscribedController.lock()) {
        controller->OnSlotsChanged.Unsubscribe(SlotAction::Bind<&CraftingBuilding::OnSlotChanged>(this));
        controller->OnSlotCleared.Unsubscribe(SlotAction::Bind<&CraftingBuilding::OnSlotChanged>(this));
    }
    _subscribedBuilding.reset();
    _subscribedController.reset();
}

void CraftingBuilding::OnSlotChanged(CraftSlotPtr) {
    // The storage saved already when the ingredients left or the result came in, before the
    // slot changed: save again, or a reload would lose the ingredients or craft twice.
    auto controller = _subscribedController.lock();
    if (!controller) return;
    const int occupied = controller->OccupiedSlotsCount();
    // Both controller signals end here, and one that leaves the count as it was needs no save.
    // With 2 slots occupied, filling a third gives 3 and saves once; a further signal still finds
    // 3 and stops.
    if (occupied == _occupiedSlots) return;
    // Stored before the save, so a signal raised while saving does not start another for the same
    // change.
    _occupiedSlots = occupied;
    (void)::App::SaveSystem::AppSaver::Save();
}

// Goes through every level up to the given one, so a skipped or repeated level-up still leaves
// each recipe in the list once. Recipes are compared by pointer, not by Id.
void CraftingBuilding::AddLevelReceipts(int level) {
    const auto& levels = _receiptsService.ReceiptsLevelConfigs();
    if (!levels) return;
    // Level 3 of 5 entries reads entries 0 to 2, level 7 reads all 5, and level 0 reads none.
    const int reached = std::min(level, static_cast<int>(levels->Receipts.size()));
    for (int i = 0; i < reached; ++i)
        for (const InventoryItemReceiptPtr& receipt : levels->Receipts[static_cast<std::size_t>(i)].List)
            if (receipt && std::find(_receiptsService.Receipts.begin(), _receiptsService.Receipts.end(), receipt) == _receiptsService.Receipts.end())
                _receiptsService.Receipts.push_back(receipt);
}

// A reward's SlotCount is a running total, not an increase. With a total of 2 in entry 0 and 4 in
// entry 2, the first two slots get level 1 and the next two level 3.
void CraftingBuilding::CreateSlots() {
    auto building = _campBuilding.lock();
    auto controller = _craftSlotsController.lock();
    if (!building || !controller || !building->UpgradeConfig()) return;
    // Counting from the slots that already exist makes a second call add only what is missing.
    int count = static_cast<int>(controller->CraftSlots().size());
    const auto& levels = building->UpgradeConfig()->LevelConditions;
    for (std::size_t i = 0; i < levels.size(); ++i)
        for (const IUpgradeRewardPtr& reward : levels[i].UpgradeRewards) {
            auto slots = std::dynamic_pointer_cast<CraftSlotReward>(reward);
            // Skips rewards of other kinds and totals that earlier levels have already reached.
            if (!slots || slots->SlotCount() <= count) continue;
            for (; count < slots->SlotCount(); ++count) CreateSlot(static_cast<int>(i));
        }
}

// Takes a level counted from 1, while CreateSlot takes an index counted from 0: level 3 is passed
// as 2 and becomes 3 again there. Nothing happens when enough slots exist.
void CraftingBuilding::SetSlotCount(int count, int level) {
    auto controller = _craftSlotsController.lock();
    if (!controller) return;
    while (static_cast<int>(controller->CraftSlots().size()) < count) CreateSlot(level - 1);
}

void CraftingBuilding::CreateSlot(int levelIndex) {
    auto controller = _craftSlotsController.lock();
    if (!controller) return;
    auto slot = std::make_shared<CraftSlot>();
    slot->ConditionLevel = levelIndex + 1;
    // The lock is decided before the slot is added, so whoever sees it in the controller finds its
    // state settled.
    slot->CheckAvailable(Level());
    controller->AddSlot(std::move(slot));
}

// Needed after the building level changes outside the slots, as on loading: a locked slot ignores
// both SetReceipt and Clear.
void CraftingBuilding::CheckSlotsAvailable() {
    auto controller = _craftSlotsController.lock();
    if (!controller) return;
    const int level = Level();
    for (const CraftSlotPtr& slot : controller->CraftSlots()) slot->CheckAvailable(level);
}

void CraftingBuilding::OnCampBuildingOpened(CampPlaceType) {
    if (auto view = CraftingView()) view->Show();
}

void CraftingBuilding::OnPlaceExited(CampPlaceType) {
    if (auto view = CraftingView(); view && view->IsShow()) view->Hide();
}

// The parts are kept as weak references, so the caller must keep them alive. Signals are not
// connected here but in OnStartGame.
void CraftingBuilding::Wire(const Parts& parts) {
    _campBuilding = parts.CampBuilding;
    _craftSlotsController = parts.CraftSlotsController;
    _adsRewardTime = parts.AdsRewardTime;
    _craftingView = parts.CraftingView;
}

// Only the wired parts, the recipes and the ad times are registered. The occupancy and the
// subscribed objects are runtime state that Subscribe sets.
void CraftingBuilding::Register(Engine::TypeBuilder<CraftingBuilding> type) {
    type.Field("campBuilding", &CraftingBuilding::_campBuilding)
        .Field("craftingView", &CraftingBuilding::_craftingView)
        .Field("receiptsService", &CraftingBuilding::_receiptsService)
        .Field("craftSlotsController", &CraftingBuilding::_craftSlotsController)
        .Field("adsRewardTime", &CraftingBuilding::_adsRewardTime)
        .Field("AdsTimeData", &CraftingBuilding::AdsTimeData);
}

// ---- rewards

void CraftSlotReward::OnLevelUp(int level) {
    auto workshop = Workshop();
    if (!workshop) return;
    // Through the screen when there is one, so each new slot gets its card.
    auto view = workshop->CraftingView();
    if (view && view->CraftSlotsViewPresenter())
        view->CraftSlotsViewPresenter()->SetSlotCount(_slotCount, level);
    else
        workshop->SetSlotCount(_slotCount, level);
}

// The texts are rebuilt on each call, so the current value follows the controller; the other
// display data stays as configured. With 2 available slots and a reward total of 4 they read "2"
// and "4".
RewardMetaData CraftSlotReward::GetMetaData(int) {
    auto workshop = Workshop();
    auto controller = workshop ? workshop->CraftSlotsController() : nullptr;
    _rewardMetaData.CurrentValueText = std::to_string(controller ? controller->AvailableSlotsCount() : 0);
    _rewardMetaData.NextLevelValueText = std::to_string(_slotCount);
    return _rewardMetaData;
}

void CraftSlotReward::Register(Engine::TypeBuilder<CraftSlotReward> type) {
    type.Field("slotCount", &CraftSlotReward::_slotCount).Field("rewardMetaData", &CraftSlotReward::_rewardMetaData);
}

void CraftingBuildingReward::OnLevelUp(int level) {
    // The workshop also adds the recipes of lower levels, so one call makes up for levels passed
    // before.
    if (auto workshop = Workshop()) workshop->AddLevelReceipts(level);
}

void CraftingBuildingReward::Register(Engine::TypeBuilder<CraftingBuildingReward> type) {
    type.Field("rewardMetaData", &CraftingBuildingReward::_rewardMetaData);
}

// ---- save

void CraftSlotsSaveLoader::SetupData(CraftingBuilding& building, const CraftSlotsSaveData& data) {
    // Stays null without a game context or configuration service; every saved recipe then counts
    // as not found.
    std::shared_ptr<CraftingReceiptConfigsService> catalogue;
    if (auto scene = Core::Player::GameContext::Instance())
        if (auto configs = Corvel::Contexts::GameContextAPI::GetGameConfigService(*scene)) catalogue = configs->CraftingReceiptConfigsService;
    auto controller = building.CraftSlotsController();
    if (!controller) return;
    // The building level loaded before this record: the slots' locks follow it first.
    building.CheckSlotsAvailable();
    const auto& slots = controller->CraftSlots();
    // Emptied before restoring, so a slot with no entry in the record ends up free instead of
    // keeping its earlier craft.
    for (const CraftSlotPtr& slot : slots) slot->Clear();

    const std::size_t restored = std::min(data.Data.size(), slots.size());
    InventoryPtr storage;
    if (auto camp = CampContext::Instance()) storage = CampContextAPI::GetStorage(*camp);
    // Runs over the whole record, not just the restored part. With 5 entries and 3 slots, entries
    // 3 and 4 still get their ingredients returned.
    for (std::size_t i = 0; i < data.Data.size(); ++i) {
        const std::string& id = data.Data[i];
        if (id.empty()) continue;
        InventoryItemReceiptPtr receipt;
        // Nothing can be returned here, because the ingredients are known only through the recipe.
        if (!catalogue || !catalogue->TryGetReceipt(id, receipt)) {
            Game::P::LogWarning(fmt::format("Receipt '{0}' not found — слот {1} остаётся пустым.", id, i));
            continue;
        }
        const CraftSlotPtr slot = i < restored ? slots[i] : nullptr;
        if (!slot || !slot->IsAvailable()) {
            // Its ingredients were taken when it started: they go back rather than vanish.
            if (storage) ItemCraftUseCases::StopCraft(*storage, *receipt);
            Game::P::LogWarning(fmt::format("The saved craft '{0}' of slot {1} has no unlocked slot: its ingredients went back to the storage.",
                                            id, i));
            continue;
        }
        slot->SetReceipt(receipt);
        // SetReceipt has set the full time, which stays when the record has no time for this slot.
        // A saved time is held within the recipe's present duration: 90 seconds for a recipe of 60
        // becomes 60, and a negative value becomes 0.
        if (data.RemainingTimes && i < data.RemainingTimes->size())
            slot->RemainingTime = std::clamp((*data.RemainingTimes)[i], 0.0f, receipt->CraftTime);
    }
    building.AdsTimeData = data.AdsWatchTimesData;
    if (data.Data.size() > slots.size())
        Game::P::LogWarning(fmt::format("Сохранено {0} слотов, но есть только {1}.", data.Data.size(), slots.size()));
}

CraftSlotsSaveData CraftSlotsSaveLoader::ConvertToData(CraftingBuilding& building) {
    CraftSlotsSaveData data;
    data.AdsWatchTimesData = building.AdsTimeData;
    // Created even when there are no slots, so the record is not taken for one without times.
    data.RemainingTimes.emplace();
    if (auto controller = building.CraftSlotsController())
        for (const CraftSlotPtr& slot : controller->CraftSlots()) {
            // Free and locked slots are written too, which keeps both lists the same length and
            // each index equal to the slot's position. An occupied slot without a recipe is
            // written as free.
            const bool occupied = !slot->IsFree && slot->ItemReceipt;
            data.Data.push_back(occupied ? slot->ItemReceipt->Id : std::string());
            data.RemainingTimes->push_back(occupied ? slot->RemainingTime : 0.0f);
        }
    return data;
}

std::shared_ptr<CraftingBuilding> CraftSlotsSaveLoader::GetService() { return Workshop(); }

static const Engine::TypeRegistration<CraftingBuilding> s_building{"Game::Meta::CraftingBuilding"};
static const Engine::TypeRegistration<CraftSlotReward> s_slotReward{"Game::Meta::CraftSlotReward"};
static const Engine::TypeRegistration<CraftingBuildingReward> s_receiptReward{"Game::Meta::CraftingBuildingReward"};
static const Engine::TypeRegistration<CraftingListener> s_listener{"Game::Meta::CraftingListener"};
// The record is a plain struct without a Register method, so its fields are listed here.
static const Engine::TypeRegistration<CraftSlotsSaveData> s_record{"Game::Meta::CraftSlotsSaveData", [](auto type) {
    type.Field("Data", &CraftSlotsSaveData::Data)
        .Field("AdsWatchTimesData", &CraftSlotsSaveData::AdsWatchTimesData)
        .Field("RemainingTimes", &CraftSlotsSaveData::RemainingTimes);
}};

} // namespace Game::Meta
