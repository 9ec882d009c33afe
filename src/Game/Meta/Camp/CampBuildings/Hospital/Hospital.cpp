/*
 * Runs the infirmary: hurt heroes wait in a queue with the lowest hit points first, move into
 * healing slots, gain hit points as time passes and leave when full, which lets the next one in.
 * The building feeds the model with heroes, elapsed time and level changes, while the rewards
 * raise the slot count and the heal rate. The model reports each change through events, and an
 * observer uses them to copy hit points onto live entities. Awake has to run before OnStartGame,
 * because it creates the slots and the observer that the start relies on. Saving keeps only the
 * heroes in slots, since the queue is rebuilt from the roster at start.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Ads/AdsUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalView.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalHealingReward.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalSlotReward.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/InfirmaryTrashInventories.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using HeroDataPtr = HospitalBuildingModel::HeroDataPtr;

namespace {

// False also when the hero has no stats at all, so after a true result CommonStats can be
// dereferenced without another check.
bool HasMaxHealth(const Gameplay::HeroData& hero) {
    Gameplay::HeroCommonStats::HeroStatPtr stat;
    return hero.CommonStats && hero.CommonStats->TryGetStat(Gameplay::HeroCommonStats::HeroUpgradeId::MaxHealth, stat);
}

// Compares ids, not pointers, so two data objects for one hero count as the same. A null never
// matches, not even another null.
bool SameHero(const HeroDataPtr& a, const HeroDataPtr& b) { return a && b && a->Id == b->Id; }

// Null when there is no camp context, so callers have to check the result before touching the
// model.
std::shared_ptr<HospitalBuilding> CampHospital() {
    auto camp = CampContext::Instance();
    return camp ? CampContextAPI::GetHospitalBuilding(*camp) : nullptr;
}

std::shared_ptr<Gameplay::HeroesController> SceneHeroes() {
    auto scene = Core::Player::GameContext::Instance();
    std::shared_ptr<Gameplay::HeroesController> heroes;
    if (scene) HeroesContextAPI::TryGetHeroesController(*scene, heroes);
    return heroes;
}

} // namespace

// ---- slot

float HeroSlot::RemainingTime() const {
    // An empty slot has nothing left to heal and reports 0.
    if (!HeroData || !HeroData->CommonStats) return 0.0f;
    // For example, 30 missing points at 0.5 points per second give 60 seconds.
    return HeroData->CommonStats->GetDeltaMaxHp() / _healPerSecond;
}

// A null hero or a locked slot leaves everything as it was and returns nothing to say so; a caller
// that needs to know compares HeroData afterwards, as SetupData does.
void HeroSlot::SetHero(const HeroDataPtr& heroData) {
    if (!heroData) return;
    P::Log(fmt::format("HERO SLOT: is available = {0} ", _isAvailable ? "True" : "False"));
    if (!_isAvailable) return;
    HeroData = heroData;
    IsFree = false;
    if (heroData->CommonStats) heroData->CommonStats->IsHealing = true;
}

// The healing flag is cleared before the pointer is dropped, because afterwards the slot can no
// longer reach the hero's stats. A locked slot keeps its hero.
void HeroSlot::RemoveHero() {
    if (!_isAvailable) return;
    if (HeroData && HeroData->CommonStats) HeroData->CommonStats->IsHealing = false;
    HeroData = nullptr;
    IsFree = true;
}

void HeroSlot::HealByTime(float seconds) {
    if (HeroData && HeroData->CommonStats) HeroData->CommonStats->AddHitPoints(_healPerSecond * seconds);
}

// ---- model

int HospitalBuildingModel::AvailableSlotsCount() const {
    return static_cast<int>(std::count_if(_healingSlots.begin(), _healingSlots.end(), [](const HeroSlotPtr& s) { return s->IsAvailable(); }));
}

int HospitalBuildingModel::OccupiedHeroSlotsCount() const {
    return static_cast<int>(std::count_if(_healingSlots.begin(), _healingSlots.end(), [](const HeroSlotPtr& s) { return !s->IsFree; }));
}

// Creates the slots of all levels up front, including those the building has not reached, which
// start locked. A reward's SlotCount is a running total, not an increase: 2 at the first level and
// 3 at the third give two slots with ConditionLevel 1 and one with ConditionLevel 3.
void HospitalBuildingModel::InitSlots(const BuildingUpgradeConfig& upgradeConfig, int infirmaryLevel) {
    for (std::size_t i = 0; i < upgradeConfig.LevelConditions.size(); ++i)
        for (const auto& reward : upgradeConfig.LevelConditions[i].UpgradeRewards) {
            auto slots = std::dynamic_pointer_cast<HospitalSlotReward>(reward);
            if (!slots) continue;
            // The size is cast to int so that the difference can go negative; the loop then adds
            // nothing when enough slots exist already.
            const int missing = slots->SlotCount() - static_cast<int>(_healingSlots.size());
            for (int n = 0; n < missing; ++n) CreatSlot(static_cast<int>(i) + 1, infirmaryLevel);
        }
}

HeroSlotPtr HospitalBuildingModel::CreatSlot(int conditionLevel, int infirmaryLevel) {
    auto slot = std::make_shared<HeroSlot>();
    slot->ConditionLevel = conditionLevel;
    // Availability and rate are set before AddSlot, so handlers of OnHeroSlotAdded receive a
    // finished slot.
    slot->SetAvailable(infirmaryLevel >= conditionLevel);
    slot->SetHealPerSecond(_healPerMinute / 60.0f);
    AddSlot(slot);
    return slot;
}

void HospitalBuildingModel::AddSlot(const HeroSlotPtr& slot) {
    _healingSlots.push_back(slot);
    OnHeroSlotAdded.Invoke(slot);
}

// Only ever adds slots: a count at or below the present one creates none. Waiting heroes are then
// moved in case a new slot can take them.
void HospitalBuildingModel::SetSlotCount(int count, int conditionLevel, int infirmaryLevel) {
    const int missing = count - static_cast<int>(_healingSlots.size());
    for (int n = 0; n < missing; ++n) CreatSlot(conditionLevel, infirmaryLevel);
    MoveHeroesToSlots();
}

// Recomputes every slot from the level alone, so it can lock slots as well as open them and
// overrides what UnlockSlotsTo opened earlier.
void HospitalBuildingModel::CheckAvailableSlots(int level) {
    for (const auto& slot : _healingSlots) slot->CheckAvailable(level);
}

// Opens the first slots whatever their ConditionLevel. The count is capped at the list size, and
// the event is raised for each of them, even one that was open already.
void HospitalBuildingModel::UnlockSlotsTo(int count) {
    const int n = std::min(count, static_cast<int>(_healingSlots.size()));
    for (int i = 0; i < n; ++i) {
        _healingSlots[static_cast<std::size_t>(i)]->SetAvailable(true);
        OnHealSlotUnlocked.Invoke(_healingSlots[static_cast<std::size_t>(i)]);
    }
}

bool HospitalBuildingModel::IsInQueue(const HeroDataPtr& hero) const {
    return std::any_of(_heroHeroQueue.begin(), _heroHeroQueue.end(), [&](const HeroDataPtr& h) { return SameHero(h, hero); });
}

bool HospitalBuildingModel::IsInSlot(const HeroDataPtr& hero) const {
    return std::any_of(_healingSlots.begin(), _healingSlots.end(),
                       [&](const HeroSlotPtr& s) { return !s->IsFree && SameHero(s->HeroData, hero); });
}

// Callers may offer any hero at any time: null, locked, fully healed, already queued or already
// healing heroes are turned away here, so offering the whole roster repeatedly creates no
// duplicates.
void HospitalBuildingModel::AddToQueue(const HeroDataPtr& heroData) {
    if (!heroData || !heroData->IsUnlocked()) return;
    if (!HasMaxHealth(*heroData)) {
        P::LogWarning(fmt::format("HOSPITAL: Hero {0} has no max health and cannot be healed", heroData->Id));
        return;
    }
    // Has to follow the HasMaxHealth check, which guarantees that CommonStats is there.
    if (heroData->CommonStats->IsMaxHitPoints() || IsInQueue(heroData) || IsInSlot(heroData)) return;
    _heroHeroQueue.push_back(heroData);
    SortQueue();
    OnQueueChanged.Invoke(_heroHeroQueue);
}

// Orders by current hit points, not by the share of the maximum: 40, 10 and 25 become 10, 25 and
// 40. The sort is stable, so heroes with equal points keep their places.
void HospitalBuildingModel::SortQueue() {
    if (_heroHeroQueue.size() < 2) return;
    std::vector<HeroDataPtr> sorted = _heroHeroQueue;
    std::stable_sort(sorted.begin(), sorted.end(), [](const HeroDataPtr& a, const HeroDataPtr& b) {
        return a->CommonStats->HitPoints->Value() < b->CommonStats->HitPoints->Value();
    });
    _heroHeroQueue = std::move(sorted);
}

// Takes heroes from the front of the queue, the weakest first, until the occupied count equals the
// available count. With three waiting and two open free slots, two move in and one stays. An empty
// queue returns early and raises no event.
void HospitalBuildingModel::MoveHeroesToSlots() {
    if (_heroHeroQueue.empty()) return;
    while (!_heroHeroQueue.empty()) {
        if (OccupiedHeroSlotsCount() == AvailableSlotsCount()) break;
        // A copy of the pointer, not a reference into the queue, because the erase below would
        // invalidate a reference before the event uses the hero.
        HeroDataPtr hero = _heroHeroQueue.front();
        HeroSlotPtr slot;
        for (const auto& candidate : _healingSlots)
            if (candidate->IsFree) {
                slot = candidate;
                break;
            }
        if (slot) slot->SetHero(hero);
        _heroHeroQueue.erase(_heroHeroQueue.begin());
        // Raised once per hero, after the hero has left the queue; OnQueueChanged follows a single
        // time when the moves are done.
        OnHealSlotChanged.Invoke(slot, hero);
    }
    OnQueueChanged.Invoke(_heroHeroQueue);
}

void HospitalBuildingModel::ClearHeroesWithoutMaxHealth() {
    for (const auto& slot : _healingSlots)
        if (!slot->IsFree && slot->HeroData && !HasMaxHealth(*slot->HeroData)) {
            P::LogError("Cannot find maxHealth in stats");
            ClearSlot(slot);
        }
}

// Splits the time at each moment a hero is done, so the next in the queue heals for the remainder.
// With one slot at 1 point per second, A missing 30 and B waiting with 50 missing, 60 seconds
// become a step of 30 that frees the slot for B and a second step of 30 that leaves B missing 20.
void HospitalBuildingModel::PassTime(float seconds) {
    if (!_isEnable) return;
    // A clock set back gives no negative healing.
    if (!(seconds > 0.0f)) return;
    // Saved heroes are put into slots without the checks of AddToQueue, so one without stats could
    // be there; the loop below dereferences CommonStats and relies on this cleanup.
    ClearHeroesWithoutMaxHealth();
    while (seconds > 0.0f) {
        float smallest = 0.0f;
        // Once no slot is occupied, the time left over is dropped.
        if (!TryGetMinHealingTimeInSlots(smallest)) return;
        const float step = smallest < seconds ? smallest : seconds;
        // ClearSlot and Heal raise events during this walk. The index and the copied pointer stay
        // valid even if a handler adds a slot and the vector reallocates.
        for (std::size_t i = 0; i < _healingSlots.size(); ++i) {
            const HeroSlotPtr slot = _healingSlots[i];
            if (slot->IsFree) continue;
            Heal(slot, step);
            if (slot->HeroData && slot->HeroData->CommonStats->IsMaxHitPoints()) ClearSlot(slot);
        }
        seconds -= step;
    }
}

// Gives every occupied slot the same time in one go, without the enable check of PassTime. Time
// beyond what a hero needs is not passed on to the hero who takes the place.
void HospitalBuildingModel::PassTimeToAllSlots(float seconds) {
    for (std::size_t i = 0; i < _healingSlots.size(); ++i) {
        const HeroSlotPtr slot = _healingSlots[i];
        if (slot->IsFree) continue;
        Heal(slot, seconds);
        if (slot->HeroData && HasMaxHealth(*slot->HeroData) && slot->HeroData->CommonStats->IsMaxHitPoints()) ClearSlot(slot);
    }
}

void HospitalBuildingModel::Heal(const HeroSlotPtr& slot, float seconds) {
    if (!slot) return;
    slot->HealByTime(seconds);
    // Raised after the points are added and before a full slot is cleared, so the observer also
    // gets to copy the final value to the live entity.
    OnHealSlotChanged.Invoke(slot, slot->HeroData);
}

// Finds how long it takes until the first occupied slot is done: 60, 20 and 45 seconds give 20.
// With all slots free it returns false and sets 0.
bool HospitalBuildingModel::TryGetMinHealingTimeInSlots(float& seconds) const {
    seconds = 0.0f;
    bool any = false;
    float smallest = std::numeric_limits<float>::infinity();
    for (const auto& slot : _healingSlots) {
        if (slot->IsFree) continue;
        any = true;
        const float remaining = slot->RemainingTime();
        if (remaining < smallest) smallest = remaining;
    }
    if (any) seconds = smallest;
    return any;
}

void HospitalBuildingModel::ClearSlot(const HeroSlotPtr& slot) {
    if (!slot) return;
    P::Log("HOSPITAL: Clear slot " + (slot->HeroData ? slot->HeroData->Id : std::string()));
    // The slot is emptied first, so handlers of OnSlotFullHeal see it free, and only then can the
    // next hero move in. The event also fires for heroes removed for lacking max health, so it
    // does not prove a full heal.
    slot->RemoveHero();
    OnSlotFullHeal.Invoke(slot);
    MoveHeroesToSlots();
}

void HospitalBuildingModel::ClearSlot(int index) { ClearSlot(GetHealingSlot(index)); }

// The value per minute is stored because CreatSlot derives the rate of later slots from it;
// existing slots are updated at once. For example, 30 per minute becomes 0.5 per second.
void HospitalBuildingModel::SetHealPerMinute(float value) {
    _healPerMinute = value;
    SetHealPerSecond(value / 60.0f);
}

// Changes existing slots only and leaves the stored value per minute alone, so slots created later
// do not pick this rate up.
void HospitalBuildingModel::SetHealPerSecond(float value) {
    for (const auto& slot : _healingSlots) slot->SetHealPerSecond(value);
}

namespace {
// Bounds-checked access for the getters below: a negative index or one past the end throws, with
// the given word naming the list in the message.
template <class T>
const T& At(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw Engine::ArgumentOutOfRangeException(fmt::format("{0} index {1} is out of range.", what, index));
    return list[static_cast<std::size_t>(index)];
}
} // namespace

HeroSlotPtr HospitalBuildingModel::GetHealingSlot(int index) const { return At(_healingSlots, index, "Slot"); }
HeroDataPtr HospitalBuildingModel::GetSlotData(int index) const { return At(_healingSlots, index, "Slot")->HeroData; }
HeroDataPtr HospitalBuildingModel::GetHeroByQueueIndex(int index) const { return At(_heroHeroQueue, index, "Queue"); }

// ---- rewards

void HospitalSlotReward::OnLevelUp(int level) {
    auto hospital = CampHospital();
    if (!hospital) return;
    hospital->Model()->SetSlotCount(_slotCount, level, hospital->Level());
}

RewardMetaData HospitalSlotReward::GetMetaData(int) {
    auto hospital = CampHospital();
    // The current value counts open slots only, not the locked ones created ahead of time, and is
    // 0 without a hospital.
    _rewardMetaData.CurrentValueText = std::to_string(hospital ? hospital->Model()->AvailableSlotsCount() : 0);
    _rewardMetaData.NextLevelValueText = std::to_string(_slotCount);
    return _rewardMetaData;
}

void HospitalSlotReward::Register(Engine::TypeBuilder<HospitalSlotReward> type) {
    type.Field("slotCount", &HospitalSlotReward::_slotCount).Field("rewardMetaData", &HospitalSlotReward::_rewardMetaData);
}

void HospitalHealingReward::OnLevelUp(int) {
    auto hospital = CampHospital();
    if (hospital) hospital->Model()->SetHealPerMinute(_healPerMinute);
}

RewardMetaData HospitalHealingReward::GetMetaData(int) {
    auto hospital = CampHospital();
    // fmt writes "." whatever the locale.
    _rewardMetaData.CurrentValueText = fmt::format("{}", hospital ? hospital->Model()->HealPerMinute() : 0.0f);
    _rewardMetaData.NextLevelValueText = fmt::format("{}", _healPerMinute);
    return _rewardMetaData;
}

void HospitalHealingReward::Register(Engine::TypeBuilder<HospitalHealingReward> type) {
    type.Field("healPerMinute", &HospitalHealingReward::_healPerMinute).Field("rewardMetaData", &HospitalHealingReward::_rewardMetaData);
}

// ---- building

HospitalBuilding::HospitalBuilding() : _hospitalModel(std::make_shared<HospitalBuildingModel>()) {}

// Falls back to 0 when the camp building is gone, which is below the lowest ConditionLevel that
// InitSlots assigns.
int HospitalBuilding::Level() const {
    auto building = _campBuilding.lock();
    return building ? building->Level()->Value() : 0;
}

// The slots exist before the view's OnInit is called, so the view can already find them in the
// model.
void HospitalBuilding::Awake() {
    if (auto building = _campBuilding.lock(); building && building->UpgradeConfig())
        _hospitalModel->InitSlots(*building->UpgradeConfig(), building->Level()->Value());
    _healingStatsObserver = std::make_shared<HeroHealingStatsObserver>(_hospitalModel);
    if (auto view = _hospitalView.lock()) view->OnInit();
}

void HospitalBuilding::Update() { _healStopwatch->Tick(Engine::Time::DeltaTime()); }

// Offers every hero of the roster and leaves the selection to AddToQueue.
void HospitalBuilding::FillQueueFromRoster() {
    auto heroes = _heroesController.lock();
    if (!heroes || !heroes->HeroesData()) return;
    for (const auto& hero : heroes->HeroesData()->Data) _hospitalModel->AddToQueue(hero);
}

void HospitalBuilding::OnStartGame() {
    auto view = _hospitalView.lock();
    if (view) view->HideImmediately();
    // Fetched before the subscriptions below, because OnLevelChanged fills the queue from it.
    _heroesController = SceneHeroes();
    _healStopwatch->OnSecondPassed.Subscribe(Engine::Action<>::Bind<&HospitalBuilding::OnSecondPassed>(this));
    auto building = _campBuilding.lock();
    if (building) building->Level()->Subscribe(Engine::Action<int>::Bind<&HospitalBuilding::OnLevelChanged>(this));
    if (view) view->OnStartGame();
    // The observer subscribes before any hero is moved or healed further down, so the changes made
    // during the start reach the live entities too.
    _healingStatsObserver->OnStartGame();
    if (building) {
        building->OnUpgradeStarted.Subscribe(Engine::Action<>::Bind<&HospitalBuilding::OnUpgradeStarted>(this));
        building->OnUpgradeFinished.Subscribe(Engine::Action<>::Bind<&HospitalBuilding::OnUpgradeFinished>(this));
    }
    // Remembers the building that was subscribed to, so OnFinishGame unsubscribes from that same
    // one.
    _subscribedBuilding = building;
    // During an upgrade the stopwatch is not started here.
    if (!building || !building->IsUpgrading) _healStopwatch->Start();
    // Queue first, then slots, then the time since the last save, so that heroes from the queue
    // also benefit from the time away.
    FillQueueFromRoster();
    _hospitalModel->MoveHeroesToSlots();
    if (auto time = Modules::SaveSystem::TimeService::Instance()) PassTime(time->SecondsPassedFromLastSave());
    if (auto time = Modules::SaveSystem::TimeService::Instance(); time && time->LaunchTime())
        AdsUseCases::PassTime(AdsTimeData, *time->LaunchTime());
}

void HospitalBuilding::OnFinishGame() {
    if (auto view = _hospitalView.lock()) view->OnFinishGame();
    _healingStatsObserver->OnFinishGame();
    if (auto building = _subscribedBuilding.lock()) {
        building->Level()->Unsubscribe(Engine::Action<int>::Bind<&HospitalBuilding::OnLevelChanged>(this));
        building->OnUpgradeStarted.Unsubscribe(Engine::Action<>::Bind<&HospitalBuilding::OnUpgradeStarted>(this));
        building->OnUpgradeFinished.Unsubscribe(Engine::Action<>::Bind<&HospitalBuilding::OnUpgradeFinished>(this));
    }
    _subscribedBuilding.reset();
    _healStopwatch->OnSecondPassed.Unsubscribe(Engine::Action<>::Bind<&HospitalBuilding::OnSecondPassed>(this));
}

// A level of 0 or less is ignored and the slots keep their state. Otherwise availability is
// updated first, since the move at the end fills the slots that the new level has opened.
void HospitalBuilding::OnLevelChanged(int level) {
    if (level <= 0) return;
    _hospitalModel->CheckAvailableSlots(level);
    FillQueueFromRoster();
    _hospitalModel->MoveHeroesToSlots();
}

// Looks at the squad only, not the whole roster. The move waits until all are queued, so the
// weakest get the slots first rather than those listed first.
void HospitalBuilding::AddInjuredHeroes() {
    auto heroes = _heroesController.lock();
    if (!heroes) return;
    for (const auto& id : heroes->GetDataSquadHeroes()) {
        HeroDataPtr hero;
        if (heroes->TryGetHeroData(id, hero)) _hospitalModel->AddToQueue(hero);
    }
    _hospitalModel->MoveHeroesToSlots();
}

// An unknown id adds nobody, but waiting heroes are still moved into free slots.
void HospitalBuilding::AddHero(const std::string& heroId) {
    auto heroes = _heroesController.lock();
    HeroDataPtr hero;
    if (heroes && heroes->TryGetHeroData(heroId, hero)) _hospitalModel->AddToQueue(hero);
    _hospitalModel->MoveHeroesToSlots();
}

void HospitalBuilding::Register(Engine::TypeBuilder<HospitalBuilding> type) {
    type.Field("hospitalView", &HospitalBuilding::_hospitalView)
        .Field("campBuilding", &HospitalBuilding::_campBuilding)
        .Field("healByAds", &HospitalBuilding::_healByAds);
}

// ---- mirror

void HeroHealingStatsObserver::OnStartGame() {
    if (auto scene = Core::Player::GameContext::Instance()) {
        std::shared_ptr<Gameplay::Squad> squad;
        GameContextAPI::TryGetSquad(*scene, squad);
        _squad = squad;
        GameContextAPI::TryGetPlayer(*scene, _player);
    }
    if (auto model = _hospitalBuildingModel.lock()) {
        model->OnHealSlotChanged.Subscribe(
            Engine::Action<HeroSlotPtr, HeroDataPtr>::Bind<&HeroHealingStatsObserver::OnHealSlotChanged>(this));
        _subscribed = model;
    }
}

void HeroHealingStatsObserver::OnFinishGame() {
    if (auto model = _subscribed.lock())
        model->OnHealSlotChanged.Unsubscribe(
            Engine::Action<HeroSlotPtr, HeroDataPtr>::Bind<&HeroHealingStatsObserver::OnHealSlotChanged>(this));
    _subscribed.reset();
}

// The hero's stats already hold the new value; this only mirrors it. The slot is not used, so it
// does not matter which place the hero is in.
void HeroHealingStatsObserver::OnHealSlotChanged(HeroSlotPtr, HeroDataPtr heroData) {
    if (!heroData || !heroData->CommonStats) return;
    const float hitPoints = heroData->CommonStats->HitPoints->Value();
    std::shared_ptr<Corvel::Entities::IEntity> entity;
    if (::App::LoadSceneService::IsCampScene()) {
        // In the camp only this one hero is mirrored, onto the player entity; the others heal in
        // their data alone.
        if (heroData->Id != CAMP_HERO_ID || !_player) return;
        entity = _player->Value();
    } else {
        auto squad = _squad.lock();
        Gameplay::Squad::SquadHeroPtr hero;
        if (!squad || !squad->TryGetHero(heroData->Id, hero) || !hero) return;
        entity = hero->Hero;
    }
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> value;
    if (entity && Corvel::Objects::LifeAPI::TryGetHitPoints(*entity, value)) value->SetValue(hitPoints);
}

// ---- save record

HospitalSaveData HospitalSaveLoader::ConvertToData(HospitalBuilding& building) {
    HospitalSaveData data;
    for (const auto& slot : building.Model()->HealingSlots())
        if (!slot->IsFree && slot->HeroData) data.SlotHeroesId.push_back(slot->HeroData->Id);
    data.AdsWatchTimesData = building.AdsTimeData;
    return data;
}

void HospitalSaveLoader::SetupData(HospitalBuilding& building, const HospitalSaveData& data) {
    const auto& model = building.Model();
    // The building's record loaded first: the slots follow its level before taking heroes.
    model->CheckAvailableSlots(building.Level());
    const auto& slots = model->HealingSlots();
    // Pairs ids and slots by position up to the shorter list; surplus ids get no slot and are
    // reported in the log below.
    const std::size_t n = std::min(data.SlotHeroesId.size(), slots.size());
    auto heroes = SceneHeroes();
    for (std::size_t i = 0; i < n; ++i) {
        HeroDataPtr hero;
        if (heroes && heroes->TryGetHeroData(data.SlotHeroesId[i], hero)) {
            // Fills the slot directly, without the queue's checks or a change event. At game start
            // IsInSlot then keeps this hero from being queued again.
            slots[i]->SetHero(hero);
            // A hero the slot refused waits in the queue at game start instead.
            if (slots[i]->HeroData != hero && hero->CommonStats) hero->CommonStats->IsHealing = false;
        } else {
            P::LogWarning(fmt::format("Герой с id='{0}' не найден. Слот {1} будет оставлен пустым.", data.SlotHeroesId[i], i));
        }
    }
    if (data.SlotHeroesId.size() > slots.size())
        P::LogWarning(fmt::format("HospitalSaveData. Героев {0}., ", data.SlotHeroesId.size()) +
                      fmt::format("слотов {0}. Избыток будет отброшен.", slots.size()));
    building.AdsTimeData = data.AdsWatchTimesData;
}

// Null outside the camp, where there is no building to save or load.
std::shared_ptr<HospitalBuilding> HospitalSaveLoader::GetService() { return CampHospital(); }

// ---- trash piles

void InfirmaryTrashInventories::Show() {
    for (const auto& pile : _inventories)
        if (auto object = pile.lock()) object->SetActive(true);
}

void InfirmaryTrashInventories::Hide() {
    for (const auto& pile : _inventories)
        if (auto object = pile.lock()) object->SetActive(false);
}

// Only switches the outline; whether the piles themselves are visible is up to Show and Hide.
void InfirmaryTrashInventories::ActivateTrackPoints() {
    if (auto outline = _outline.lock()) outline->SetEnabled(true);
}

void InfirmaryTrashInventories::DeactivateTrackPoints() {
    if (auto outline = _outline.lock()) outline->SetEnabled(false);
}

void InfirmaryTrashInventories::Register(Engine::TypeBuilder<InfirmaryTrashInventories> type) {
    type.Field("inventories", &InfirmaryTrashInventories::_inventories).Field("outline", &InfirmaryTrashInventories::_outline);
}

// ---- registrations

static const Engine::TypeRegistration<HospitalSaveData> s_saveData{"Game::Meta::HospitalSaveData", [](auto type) {
    type.Field("SlotHeroesId", &HospitalSaveData::SlotHeroesId).Field("AdsWatchTimesData", &HospitalSaveData::AdsWatchTimesData);
}};
static const Engine::TypeRegistration<HospitalSlotReward> s_slotReward{"Game::Meta::HospitalSlotReward"};
static const Engine::TypeRegistration<HospitalHealingReward> s_healingReward{"Game::Meta::HospitalHealingReward"};
static const Engine::TypeRegistration<HospitalBuilding> s_building{"Game::Meta::HospitalBuilding"};
static const Engine::TypeRegistration<InfirmaryTrashInventories> s_trash{"Game::Meta::InfirmaryTrashInventories"};

} // namespace Game::Meta
