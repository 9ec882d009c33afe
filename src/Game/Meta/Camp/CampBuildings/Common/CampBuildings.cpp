/*
 * Runs building upgrades from configuration to finished level. BuildingUpgradeController::Init
 * pairs each building that has a config with a new BuildingUpgrade; it must run first, because the
 * other controller calls look that pair up and do nothing without it. StartUpgrade checks player
 * level and materials, takes the materials and starts the building's timer. CampBuilding::Update
 * ticks that timer, whose completion goes to the presenter or sets IsCompleted. Upgrade then
 * raises the level, grants rewards and saves. The level is held both in BuildingUpgrade, for the
 * rules, and in CampBuilding, so the controller sets the two together.
 */
#include <algorithm>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/PlayerInfo.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgrade.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeConfig.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeReward.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceService.h"
#include "Game/Meta/Camp/CampBuildings/Common/InventoryUpgradeReward.h"
#include "Game/Meta/Camp/CampBuildings/Common/PickupTruck.h"
#include "Game/Meta/Camp/CampBuildings/Common/StartUpgradeDialogActivator.h"
#include "Game/Meta/Camp/CampBuildings/Common/StorageReward.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingVisual.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;

namespace {

void Save() { (void)::App::SaveSystem::AppSaver::Save(); }

// Null while there is no game context, so callers check the result before using it.
InventoryPtr PlayerInventory() {
    auto scene = Core::Player::GameContext::Instance();
    return scene ? GameContextAPI::GetInventory(*scene) : nullptr;
}

// Reads as level 0 without a game context or player info, so a condition that needs level 1 or
// more then fails instead of crashing.
int PlayerLevel() {
    auto scene = Core::Player::GameContext::Instance();
    auto info = scene ? GameContextAPI::GetPlayerInfo(*scene) : nullptr;
    return info ? info->Level()->Value() : 0;
}

// A missing inventory counts as holding nothing, which lets storage and player counts be added
// without separate null checks.
int CountIn(const InventoryPtr& inventory, const InventoryItemPtr& item) {
    return inventory ? inventory->GetItemCount(item) : 0;
}

} // namespace

// ---- places

void CampPlaceObject::InteractiveZone_OnEnter() {
    // The flag changes before the signal, so a listener that asks IsVisiting already gets the new
    // answer; the exit handler keeps the same order.
    _isVisiting = true;
    OnZoneEnter.Invoke(CampPlaceType{_placeType});
}

void CampPlaceObject::InteractiveZone_OnExit() {
    _isVisiting = false;
    OnZoneExit.Invoke(CampPlaceType{_placeType});
}

void CampPlaceObject::Register(Engine::TypeBuilder<CampPlaceObject> type) {
    type.Base<IInteractiveZone>().Field("placeType", &CampPlaceObject::_placeType);
}

// Listens to the places that are still alive at this moment. OnDisable must bind the same method
// and object, since that pair is what identifies the subscription to remove.
void CampPlaceService::OnEnable() {
    for (const auto& place : _campPlaceObjects)
        if (auto alive = place.lock())
            alive->OnZoneEnter.Subscribe(Engine::Action<CampPlaceType>::Bind<&CampPlaceService::OnZoneEnter>(this));
}

void CampPlaceService::OnDisable() {
    for (const auto& place : _campPlaceObjects)
        if (auto alive = place.lock())
            alive->OnZoneEnter.Unsubscribe(Engine::Action<CampPlaceType>::Bind<&CampPlaceService::OnZoneEnter>(this));
}

void CampPlaceService::OnZoneEnter(CampPlaceType placeType) { OnPlaceVisited.Invoke(placeType); }

// ---- configuration and upgrade state

std::shared_ptr<BuildingUpgrade> BuildingUpgradeConfig::Create() const { return std::make_shared<BuildingUpgrade>(*this); }

void BuildingUpgradeConfig::Register(Engine::TypeBuilder<BuildingUpgradeConfig> type) {
    type.Field("Id", &BuildingUpgradeConfig::Id).Field("LevelConditions", &BuildingUpgradeConfig::LevelConditions);
}

BuildingUpgrade::BuildingUpgrade(const BuildingUpgradeConfig& config)
    : _id(config.Id), _levelConditions(config.LevelConditions) {}

// The condition for leaving the current level: level 0 reads entry 0. The index stops at
// MaxLevel() - 1, so with three entries level 3 still reads entry 2 rather than running past the
// end. An empty list has no entry to return and throws.
const BuildingUpgradeLevelCondition& BuildingUpgrade::LevelCondition() const {
    if (_levelConditions.empty()) throw Engine::InvalidOperationException("No item in conditions");
    return _levelConditions[static_cast<size_t>(std::min(_level, MaxLevel() - 1))];
}

// Puts the upgrade at a given level and runs the rewards of that level alone, not those of the
// levels below it. Level 0 means not built and grants nothing.
void BuildingUpgrade::SetupLevel(int level) {
    _level = level;
    if (level > 0) LevelUpReward(level);
}

void BuildingUpgrade::LevelUp() {
    ++_level;
    Game::P::Log(fmt::format("Upgrade! Level = {0}", _level));
    LevelUpReward(_level);
}

// Levels count from 1 and entries from 0: reaching level 1 grants the rewards of entry 0. A level
// outside the list grants nothing.
void BuildingUpgrade::LevelUpReward(int level) {
    const int index = level - 1;
    if (index < 0 || index >= MaxLevel()) return;
    // A copy: a reward may not change the list, but its entry must outlive the calls.
    const std::vector<IUpgradeRewardPtr> rewards = _levelConditions[static_cast<size_t>(index)].UpgradeRewards;
    for (const auto& reward : rewards)
        if (reward) reward->OnLevelUp(level);
}

// Sets an absolute size instead of adding to the current one, so running the reward again for the
// same level leaves the same limit.
void InventoryUpgradeReward::OnLevelUp(int) {
    if (auto inventory = PlayerInventory()) inventory->SetSize(InventorySize);
}

// Builds the before and after texts for display without changing the inventory. The current value
// shows 0 when there is no player inventory.
RewardMetaData InventoryUpgradeReward::GetMetaData(int) {
    RewardMetaData data;
    data.Title = Title;
    auto inventory = PlayerInventory();
    data.CurrentValueText = std::to_string(inventory ? inventory->MaxCount()->Value() : 0);
    data.NextLevelValueText = std::to_string(InventorySize);
    return data;
}

// ---- controller

void BuildingUpgradeController::Init(Corvel::Contexts::IContext& context) {
    // Kept for the later material checks and withdrawals. It may be null, which CountIn treats as
    // empty storage.
    _storage = CampContextAPI::GetStorage(context);
    auto service = CampContextAPI::GetCampBuildingService(context);
    if (!service) return;
    auto self = std::dynamic_pointer_cast<BuildingUpgradeController>(shared_from_this());
    // CampBuildings() gives null for a building that is gone, so the null test comes before the
    // config is read.
    for (const auto& building : service->CampBuildings()) {
        if (!building || !building->UpgradeConfig()) {
            Game::P::LogError("A camp building without an upgrade config is left out.");
            continue;
        }
        auto upgrade = building->UpgradeConfig()->Create();
        // A second Init replaces the building's upgrade in place, so the list keeps one entry per
        // building and GetUpgrade cannot find an outdated one.
        auto found = std::find_if(_upgrades.begin(), _upgrades.end(), [&](const Entry& e) { return e.first == building; });
        if (found != _upgrades.end())
            found->second = upgrade;
        else
            _upgrades.emplace_back(building, upgrade);
        // Comes after the entry is stored, so GetUpgrade already answers for this building while
        // its timer, presenter and visual are being wired.
        building->Construct(self);
    }
}

// Matches by object identity, not by id. Null means Init left the building out or has not run, and
// each caller has to handle that.
std::shared_ptr<BuildingUpgrade> BuildingUpgradeController::GetUpgrade(const CampBuilding& building) const {
    for (const auto& [b, upgrade] : _upgrades)
        if (b.get() == &building) return upgrade;
    return nullptr;
}

bool BuildingUpgradeController::TryGetUpgrade(std::string_view id, Entry& entry) const {
    for (const auto& e : _upgrades)
        if (e.second->Id() == id) {
            entry = e;
            return true;
        }
    // On a miss the caller's entry is cleared, so a result from an earlier lookup cannot be
    // mistaken for this one.
    entry = {};
    return false;
}

// Tests the next level's conditions and also publishes the details through SendResult, so a call
// has a visible effect beyond its return value. Without an upgrade, or at the maximum level, it
// returns before publishing, and the building keeps its previous check data.
bool BuildingUpgradeController::CanUpgrade(CampBuilding& building) {
    auto upgrade = GetUpgrade(building);
    if (!upgrade || upgrade->IsMaxLevel()) return false;
    const int playerLevel = PlayerLevel();
    const BuildingUpgradeLevelCondition& condition = upgrade->LevelCondition();
    auto check = std::make_shared<CheckBuildingUpgradeData>();
    check->PlayerLevelCondition = {condition.PlayerLevel, playerLevel, playerLevel >= condition.PlayerLevel};
    bool result = check->PlayerLevelCondition.IsEnough;
    // CheckMaterial stands on the left of && so that it runs even after an earlier condition
    // failed. Swapping the operands would drop the remaining material lines from the published
    // check.
    for (const auto& material : condition.MaterialConditions)
        result = CheckMaterial(material, *check) && result;
    building.SendResult(check);
    return result;
}

// Adds one line to the check data whether or not the material suffices. Storage and player
// inventory count together: 4 stored and 6 carried satisfy a need of 10.
bool BuildingUpgradeController::CheckMaterial(const BuildingMaterialCondition& condition, CheckBuildingUpgradeData& checkData) const {
    const auto& config = condition.Loot.ItemConfig;
    const InventoryItemPtr item = config ? config->InstantiateItem() : nullptr;
    // A material without an item counts as 0 held, so it passes only when its required count is 0
    // or less.
    const int held = item ? CountIn(_storage, item) + CountIn(PlayerInventory(), item) : 0;
    const bool enough = held >= condition.Loot.Count;
    checkData.BuildingMaterialConditions.push_back({condition.Loot.Count, Loot(config, held), enough});
    return enough;
}

// Repeats the full check right before taking anything, so a refused start leaves the materials,
// the timer and the save untouched.
bool BuildingUpgradeController::StartUpgrade(CampBuilding& building) {
    if (!CanUpgrade(building)) return false;
    auto upgrade = GetUpgrade(building);
    const BuildingUpgradeLevelCondition& condition = upgrade->LevelCondition();
    for (const auto& material : condition.MaterialConditions) {
        // Nothing can be withdrawn without an item; CheckMaterial has already let such a line pass
        // only for a count of 0 or less.
        if (!material.Loot.ItemConfig) continue;
        const InventoryItemPtr item = material.Loot.ItemConfig->InstantiateItem();
        const int required = material.Loot.Count;
        const int stored = CountIn(_storage, item);
        // Storage is emptied first and the player's inventory pays the rest. With 10 required and
        // 4 stored, 4 leave storage and 6 leave the inventory; with 12 stored, storage pays all
        // 10.
        if (stored < required) {
            if (stored > 0) _storage->RemovePrototypeItems(item, stored);
            if (auto inventory = PlayerInventory()) inventory->RemovePrototypeItems(item, required - stored);
        } else if (required > 0) {
            _storage->RemovePrototypeItems(item, required);
        }
    }
    building.StartUpgrade(condition.UpgradeDuration);
    Game::P::Log("Start upgrade = " + building.GameObject()->Name());
    // Saving comes last, after the materials are taken and the timer is started, so the save is
    // made with both changes in place.
    Save();
    return true;
}

// Finishes an upgrade without looking at the timer or the materials: deciding that the building is
// ready is up to the caller.
bool BuildingUpgradeController::Upgrade(CampBuilding& building) {
    auto upgrade = GetUpgrade(building);
    // At the maximum there is no entry left to build: refusing keeps the level in range.
    if (!upgrade || upgrade->IsMaxLevel()) return false;
    // The upgrade's own level goes up first because SetupLevel below copies that new value to the
    // building. OnUpgradeFinished fires after both, so its listeners see the new level and cleared
    // flags.
    upgrade->LevelUp();
    building.IsUpgrading = false;
    building.IsCompleted = false;
    building.TimerComponent()->StopTimer();
    building.SetupLevel(upgrade->Level());
    building.OnUpgradeFinished.Invoke();
    building.UnlockInteraction();
    Save();
    return true;
}

// Forces a level without conditions or costs and cancels a running upgrade. Unlike Upgrade, it
// neither fires OnUpgradeFinished nor calls UnlockInteraction.
void BuildingUpgradeController::SetLevel(CampBuilding& building, int level) {
    auto upgrade = GetUpgrade(building);
    if (!upgrade) return;
    // Keeps the level within the configured entries: with a maximum of 3, a request for 5 gives 3
    // and a request for -1 gives 0.
    level = std::clamp(level, 0, upgrade->MaxLevel());
    upgrade->SetupLevel(level);
    building.IsUpgrading = false;
    building.IsCompleted = false;
    building.TimerComponent()->StopTimer();
    building.SetupLevel(level);
    Save();
}

void BuildingUpgradeController::SetAllLevel(int level) {
    // Iterates over a copy, because SetLevel runs rewards and building code, and a change to
    // _upgrades from there would invalidate the loop. The level is clamped per building, and each
    // SetLevel saves.
    const std::vector<Entry> upgrades = _upgrades;
    for (const auto& [building, upgrade] : upgrades) SetLevel(*building, level);
}

// ---- buildings

void CampBuilding::Construct(const std::shared_ptr<BuildingUpgradeController>& controller) {
    // The timer gets its building and controller before the presenter and visual are set up, so it
    // is ready if they use it.
    _buildTimerComponent->Construct(*this, controller);
    auto self = std::dynamic_pointer_cast<CampBuilding>(shared_from_this());
    if (auto presenter = Presenter()) {
        presenter->SetCampBuilding(self);
        presenter->Init();
    }
    if (auto visual = Visual()) visual->Construct(self);
    DeactivateCamera();
}

// The timer runs and the flags are set before OnUpgradeStarted fires, so listeners find the
// building already upgrading.
void CampBuilding::StartUpgrade(float duration) {
    _buildTimerComponent->StartTimer(duration);
    IsUpgrading = true;
    IsCompleted = false;
    OnUpgradeStarted.Invoke();
}

// Resets the timer and sets the level the building shows. A DebugLevel other than -1 overrides it
// here only: with DebugLevel 2 and level 1, the building shows 2 while BuildingUpgrade stays at 1.
void CampBuilding::SetupLevel(int level) {
    _buildTimerComponent->Reset();
    _level->SetValue(DebugLevel != -1 ? DebugLevel : level);
}

// Each check passes a new object, so the holder sees a changed value even when the numbers are the
// same as before.
void CampBuilding::SendResult(CheckBuildingUpgradeDataPtr checkData) { _checkUpgradeData->SetValue(std::move(checkData)); }

void CampBuilding::ActivateCamera() {
    if (auto camera = _cameraView.lock()) camera->SetActive(true);
}

void CampBuilding::DeactivateCamera() {
    if (auto camera = _cameraView.lock()) camera->SetActive(false);
}

void CampBuilding::ActivateUpgradeButton() {
    if (auto view = View())
        if (auto button = view->UpgradeButton()) button->GameObject()->SetActive(true);
}

void CampBuilding::DeactivateUpgradeButton() {
    if (auto view = View())
        if (auto button = view->UpgradeButton()) button->GameObject()->SetActive(false);
}

void CampBuilding::OnStartGame() {
    if (auto presenter = Presenter()) presenter->OnStartGame();
    // Resumes the countdown of an upgrade that was already under way; for other buildings the
    // timer is left alone.
    if (IsUpgrading) _buildTimerComponent->PlayTimer();
}

void CampBuilding::Update() { _buildTimerComponent->OnUpdate(Engine::Time::DeltaTime()); }

// The upgrade flags and the current level are not among these fields, so they do not come from the
// scene data.
void CampBuilding::Register(Engine::TypeBuilder<CampBuilding> type) {
    type.Base<CampPlaceObject>()
        .Field("ScreenType", &CampBuilding::_screenType)
        .Field("Visual", &CampBuilding::_visual)
        .Field("campBuildingView", &CampBuilding::_campBuildingView)
        .Field("campBuildingPresenter", &CampBuilding::_campBuildingPresenter)
        .Field("buildTimerComponent", &CampBuilding::_buildTimerComponent)
        .Field("upgradeConfig", &CampBuilding::_upgradeConfig)
        .Field("buildingConfig", &CampBuilding::_buildingConfig)
        .Field("cameraView", &CampBuilding::_cameraView)
        .Field("DebugLevel", &CampBuilding::DebugLevel);
}

void CampBuildingService::OnStartGame() {
    for (const auto& building : CampBuildings())
        if (building) building->OnStartGame();
}

// Keeps the list's length and order: a building that is gone leaves a null in its position.
// Callers must therefore test each element.
std::vector<std::shared_ptr<CampBuilding>> CampBuildingService::CampBuildings() const {
    std::vector<std::shared_ptr<CampBuilding>> buildings;
    buildings.reserve(_campBuildings.size());
    for (const auto& building : _campBuildings) buildings.push_back(building.lock());
    return buildings;
}

void CampBuildingService::FindAllBuildings() {
    _campBuildings.clear();
    for (const auto& building : Engine::FindObjectsOfType<CampBuilding>(true)) _campBuildings.push_back(building);
}

void CampBuildingService::Register(Engine::TypeBuilder<CampBuildingService> type) {
    type.Field("campBuildings", &CampBuildingService::_campBuildings);
}

// ---- timers

BuildTimerComponent::BuildTimerComponent()
    : _countdown(std::make_shared<Corvel::Elements::Countdown>()),
      _adsCountdown(std::make_shared<Corvel::Elements::Countdown>()) {}

// The countdown is shared and may outlive this component, so the subscription is removed here;
// otherwise a later completion would call into a destroyed object.
BuildTimerComponent::~BuildTimerComponent() {
    if (_countdown) _countdown->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&BuildTimerComponent::OnTimerCompeted>(this));
}

void BuildTimerComponent::Construct(CampBuilding& building, const std::shared_ptr<BuildingUpgradeController>& controller) {
    // A plain pointer that owns nothing, so the building has to outlive its use here. It is null
    // until Construct runs, which OnTimerCompeted checks.
    _campBuilding = &building;
    _upgradeController = controller;
    const auto completed = Engine::Action<>::Bind<&BuildTimerComponent::OnTimerCompeted>(this);
    // Removing the handler before adding it leaves a single subscription after repeated Construct
    // calls; otherwise one completion would be handled several times.
    _countdown->OnCompleted.Unsubscribe(completed);
    _countdown->OnCompleted.Subscribe(completed);
}

void BuildTimerComponent::StartTimer(float duration) {
    _countdown->SetDuration(duration);
    _countdown->ResetAndStart();
}

void BuildTimerComponent::OnUpdate(float deltaTime) {
    _countdown->Tick(deltaTime);
    _adsCountdown->Tick(deltaTime);
}

// Restores a countdown from known values. It starts only for a building that is upgrading, and a
// remaining time of exactly 0 still starts it, while a negative one does not.
void BuildTimerComponent::SetTime(float duration, float remainingTime, bool isUpgrading) {
    _countdown->SetDuration(duration);
    _countdown->SetTime(remainingTime);
    if (remainingTime >= 0.0f && isUpgrading) _countdown->Start();
}

// Takes time that passed outside the update loop off both countdowns, stopping at 0. With 100
// seconds left, 30 away leave 70 and 150 away leave 0.
void BuildTimerComponent::SyncrhonizeTime(float seconds) {
    // A clock set back gives negative seconds: no progress rather than time given back.
    seconds = std::max(0.0f, seconds);
    _countdown->SetTime(std::max(0.0f, _countdown->GetTime() - seconds));
    _adsCountdown->SetTime(std::max(0.0f, _adsCountdown->GetTime() - seconds));
}

// With a presenter, completion is left entirely to it. The level does not rise here in the other
// case either: the building is only marked completed, and Upgrade does the rest.
void BuildTimerComponent::OnTimerCompeted() {
    if (!_campBuilding) return;
    if (auto presenter = _campBuilding->Presenter())
        presenter->OnUpgradeCompleted();
    else {
        // A building without a panel still completes and saves.
        _campBuilding->IsCompleted = true;
        Save();
    }
}

void BuildTimerComponent::Register(Engine::TypeBuilder<BuildTimerComponent> type) {
    type.Field("countdown", &BuildTimerComponent::_countdown).Field("adsCountdown", &BuildTimerComponent::_adsCountdown);
}

// ---- scene helpers

void StartUpgradeDialogActivator::Start() {
    // The first infirmary found replaces the building set in the scene data; if there is none,
    // that building stays in use.
    for (const auto& building : Engine::FindObjectsOfType<CampBuilding>(true))
        if (building->PlaceType() == CampPlaceType::Infirmary) {
            _campBuilding = building;
            break;
        }
    if (auto building = _campBuilding.lock()) {
        building->OnUpgradeStarted.Subscribe(Engine::Action<>::Bind<&StartUpgradeDialogActivator::OnUpgradeStarted>(this));
        // Remembers the building actually subscribed to, so OnDestroy unsubscribes from that one.
        _subscribed = building;
    }
}

void StartUpgradeDialogActivator::OnDestroy() {
    if (auto building = _subscribed.lock())
        building->OnUpgradeStarted.Unsubscribe(Engine::Action<>::Bind<&StartUpgradeDialogActivator::OnUpgradeStarted>(this));
    _subscribed.reset();
}

void StartUpgradeDialogActivator::OnUpgradeStarted() {
    // Unsubscribes first, so the dialog opens for the first upgrade start only. OnDestroy can run
    // again later because _subscribed is empty by then.
    OnDestroy();
    if (auto dialog = _dialog.lock()) dialog->SetActive(true);
}

void StartUpgradeDialogActivator::Register(Engine::TypeBuilder<StartUpgradeDialogActivator> type) {
    type.Field("dialog", &StartUpgradeDialogActivator::_dialog).Field("campBuilding", &StartUpgradeDialogActivator::_campBuilding);
}

void PickupTruck::SetPickupLevel() {
    auto building = _campBuilding.lock();
    auto camp = CampContext::Instance();
    // A truck at level 1 or above is left as it is, so a repeated call neither lowers its level
    // nor grants the level 1 reward again.
    if (!building || !camp || building->Level()->Value() > 0) return;
    if (auto controller = CampContextAPI::GetBuildingUpgradeController(*camp)) controller->SetLevel(*building, 1);
}

// ---- registrations

static const Engine::TypeRegistration<RewardMetaData> s_rewardMetaData{"Game::Meta::RewardMetaData", [](auto type) {
    type.Field("Title", &RewardMetaData::Title)
        .Field("IsNew", &RewardMetaData::IsNew)
        .Field("IsHide", &RewardMetaData::IsHide)
        .Field("CurrentValueText", &RewardMetaData::CurrentValueText)
        .Field("NextLevelValueText", &RewardMetaData::NextLevelValueText);
}};
static const Engine::TypeRegistration<BuildingMaterialCondition> s_material{"Game::Meta::BuildingMaterialCondition", [](auto type) {
    type.Field("Loot", &BuildingMaterialCondition::Loot);
}};
static const Engine::TypeRegistration<BuildingUpgradeLevelCondition> s_levelCondition{
    "Game::Meta::BuildingUpgradeLevelCondition", [](auto type) {
        type.Field("MaterialConditions", &BuildingUpgradeLevelCondition::MaterialConditions)
            .Field("PlayerLevel", &BuildingUpgradeLevelCondition::PlayerLevel)
            .Field("UpgradeDuration", &BuildingUpgradeLevelCondition::UpgradeDuration)
            .Field("UpgradeRewards", &BuildingUpgradeLevelCondition::UpgradeRewards);
    }};
static const Engine::TypeRegistration<IUpgradeReward> s_reward{"Game::Meta::IUpgradeReward"};
static const Engine::TypeRegistration<BuildingUpgradeReward> s_buildingReward{"Game::Meta::BuildingUpgradeReward"};
static const Engine::TypeRegistration<StorageReward> s_storageReward{"Game::Meta::StorageReward"};
static const Engine::TypeRegistration<InventoryUpgradeReward> s_inventoryReward{"Game::Meta::InventoryUpgradeReward"};
static const Engine::TypeRegistration<BuildingUpgradeConfig> s_upgradeConfig{"Game::Meta::BuildingUpgradeConfig"};
static const Engine::TypeRegistration<BuildTimerComponent> s_timer{"Game::Meta::BuildTimerComponent"};
static const Engine::TypeRegistration<CampPlaceObject> s_placeObject{"Game::Meta::CampPlaceObject"};
static const Engine::TypeRegistration<CampPlaceService> s_placeService{"Game::Meta::CampPlaceService"};
static const Engine::TypeRegistration<CampBuilding> s_building{"Game::Meta::CampBuilding"};
static const Engine::TypeRegistration<CampBuildingService> s_buildingService{"Game::Meta::CampBuildingService"};
static const Engine::TypeRegistration<BuildingUpgradeController> s_controller{"Game::Meta::BuildingUpgradeController"};
static const Engine::TypeRegistration<StartUpgradeDialogActivator> s_dialogActivator{"Game::Meta::StartUpgradeDialogActivator"};
static const Engine::TypeRegistration<PickupTruck> s_truck{"Game::Meta::PickupTruck"};

} // namespace Game::Meta
