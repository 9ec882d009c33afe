/*
 * Connects camp buildings to their screens: the panel shown in a building's zone, the upgrade
 * window and the HUD buttons that open a building's own screen. Building and timer events drive
 * the panel, which passes itself to the upgrade window and is called back when that window closes.
 * The panel and the window work through the camp's BuildingUpgradeController, so starting or
 * applying an upgrade is left to it. Presenters fetch the camp's services in a setup call before
 * they can show anything, and undo their event subscriptions when the game finishes or they are
 * destroyed.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Pool/Pool.h"
#include "Game/Ads/AdsManager.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/BuildingUpgradeTextView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingTabPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingUpgradePresenter.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingUpgradeView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingVisual.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampHudViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CarBuildingWindowPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/UpgradeMaterialView.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Meta/WorldMap/WorldMapModule.h"
#include "Game/Meta/WorldMap/WorldMapView.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

namespace {

void Save() { (void)::App::SaveSystem::AppSaver::Save(); }

std::string Localize(std::string_view key) { return Engine::Localization::Instance().GetText(key); }

// Null while no gameplay scene exists, so callers test the result before reading icons or colours
// from it.
std::shared_ptr<Gameplay::GameConfigService> GameConfig() {
    auto scene = Core::Player::GameContext::Instance();
    return scene ? GameContextAPI::GetGameConfigService(*scene) : nullptr;
}

// The gameplay scene's screens; the camp screens hide and show them.
void SetGameScreensShown(bool shown) {
    // Without a scene or its UI service the call does nothing, so the upgrade window can still
    // open and close.
    auto scene = Core::Player::GameContext::Instance();
    std::shared_ptr<Gameplay::UIService> service;
    if (!scene || !GameContextAPI::TryGetUIService(*scene, service) || !service) return;
    shown ? service->ShowAll() : service->HideAll();
}

void SetPlayerInput(bool active) {
    auto scene = Core::Player::GameContext::Instance();
    std::shared_ptr<Core::IInputHandler> input;
    if (!scene || !GameContextAPI::TryGetPlayerInputHandler(*scene, input) || !input) return;
    active ? input->Activate() : input->Deactivate();
}

// Null when there is no camp context or it has no navigation view; callers then skip the
// navigation step and carry on.
std::shared_ptr<CampNavigationView> Navigation() {
    auto camp = CampContext::Instance();
    std::shared_ptr<CampNavigationView> navigation;
    if (camp) CampContextAPI::TryGetCampNavigationView(*camp, navigation);
    return AliveOrNull(std::weak_ptr<CampNavigationView>(navigation));
}

void SetObjectActive(const std::shared_ptr<Engine::Component>& component, bool active) {
    if (component && component->GameObject()) component->GameObject()->SetActive(active);
}

} // namespace

// ---- the panel

CampBuildingPresenter::~CampBuildingPresenter() { Unsubscribe(); }

// The returned reference does not keep the view alive: the shared pointer from Wired ends with
// this call, so the view must have another owner while the reference is in use.
CampBuildingView& CampBuildingPresenter::View() const { return *Wired(_view, "view"); }

Meta::CampBuilding& CampBuildingPresenter::Building() const { return *Wired(_campBuilding, "campBuilding"); }

void CampBuildingPresenter::Construct(const std::shared_ptr<Meta::CampBuilding>& building) {
    _campBuilding = building;
    Init();
}

void CampBuildingPresenter::Init() {
    // Drops the handlers of an earlier Init first; otherwise a second Construct or Init would make
    // each event run its handler twice.
    Unsubscribe();
    auto building = Wired(_campBuilding, "campBuilding");
    auto view = Wired(_view, "view");
    building->OnZoneEnter.Subscribe(Engine::Action<CampPlaceType>::Bind<&CampBuildingPresenter::OnPlaceVisited>(this));
    building->OnZoneExit.Subscribe(Engine::Action<CampPlaceType>::Bind<&CampBuildingPresenter::OnPlaceExited>(this));
    building->OnUpgradeStarted.Subscribe(Engine::Action<>::Bind<&CampBuildingPresenter::OnUpgradeStarted>(this));
    building->TimerComponent()->Countdown()->OnProgressChanged.Subscribe(
        Engine::Action<float>::Bind<&CampBuildingPresenter::OnUpgradeTimeProgressChanged>(this));
    building->TimerComponent()->AdsCountdown()->OnCompleted.Subscribe(
        Engine::Action<>::Bind<&CampBuildingPresenter::OnAdsCountdownCompleted>(this));
    building->Level()->Subscribe(Engine::Action<int>::Bind<&CampBuildingPresenter::OnLevelChanged>(this));
    view->AdsButton()->OnClicked.Subscribe(Engine::Action<>::Bind<&CampBuildingPresenter::OnAdsButtonClicked>(this));
    view->UpgradeButton()->OnClicked.Subscribe(Engine::Action<>::Bind<&CampBuildingPresenter::OnUpgradeButtonClicked>(this));
    view->OpenButton()->OnClicked.Subscribe(Engine::Action<>::Bind<&CampBuildingPresenter::OnOpenButtonClicked>(this));
    // Opening the building's screen is handled like leaving the zone: the entered marker goes off
    // and the panel hides. OnClosed brings both back if the player is still there.
    building->OnOpened.Subscribe(Engine::Action<CampPlaceType>::Bind<&CampBuildingPresenter::OnPlaceExited>(this));
    building->OnClosed.Subscribe(Engine::Action<CampPlaceType>::Bind<&CampBuildingPresenter::OnCampBuildingClosed>(this));
    _subscribedBuilding = building;
    _subscribedAds = view->AdsButton();
    _subscribedUpgrade = view->UpgradeButton();
    _subscribedOpen = view->OpenButton();
    // The panel starts hidden and waits for a zone entry. The ad button is switched off
    // separately, so it does not appear with the panel before a build gives it a reason to.
    view->Hide();
    SetObjectActive(view->AdsButton(), false);
}

// Mirrors the subscriptions made in Init; a handler added there needs its line here too, or the
// event would keep calling a destroyed presenter. A building or button that has already gone is
// skipped, and the resets at the end make a second call do nothing.
void CampBuildingPresenter::Unsubscribe() {
    if (auto building = _subscribedBuilding.lock()) {
        building->OnZoneEnter.Unsubscribe(Engine::Action<CampPlaceType>::Bind<&CampBuildingPresenter::OnPlaceVisited>(this));
        building->OnZoneExit.Unsubscribe(Engine::Action<CampPlaceType>::Bind<&CampBuildingPresenter::OnPlaceExited>(this));
        building->OnUpgradeStarted.Unsubscribe(Engine::Action<>::Bind<&CampBuildingPresenter::OnUpgradeStarted>(this));
        building->TimerComponent()->Countdown()->OnProgressChanged.Unsubscribe(
            Engine::Action<float>::Bind<&CampBuildingPresenter::OnUpgradeTimeProgressChanged>(this));
        building->TimerComponent()->AdsCountdown()->OnCompleted.Unsubscribe(
            Engine::Action<>::Bind<&CampBuildingPresenter::OnAdsCountdownCompleted>(this));
        building->Level()->Unsubscribe(Engine::Action<int>::Bind<&CampBuildingPresenter::OnLevelChanged>(this));
        building->OnOpened.Unsubscribe(Engine::Action<CampPlaceType>::Bind<&CampBuildingPresenter::OnPlaceExited>(this));
        building->OnClosed.Unsubscribe(Engine::Action<CampPlaceType>::Bind<&CampBuildingPresenter::OnCampBuildingClosed>(this));
    }
    if (auto button = AliveOrNull(_subscribedAds))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampBuildingPresenter::OnAdsButtonClicked>(this));
    if (auto button = AliveOrNull(_subscribedUpgrade))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampBuildingPresenter::OnUpgradeButtonClicked>(this));
    if (auto button = AliveOrNull(_subscribedOpen))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampBuildingPresenter::OnOpenButtonClicked>(this));
    _subscribedBuilding.reset();
    _subscribedAds.reset();
    _subscribedUpgrade.reset();
    _subscribedOpen.reset();
}

// Must run before the panel is first shown, because UpdateInfo throws without the upgrade
// controller. The HUD and the config are optional: without them the upgrade and open buttons do
// nothing, and the config's icons and colours are not applied.
void CampBuildingPresenter::OnStartGame() {
    if (auto camp = CampContext::Instance()) {
        _buildingUpgradeController = CampContextAPI::GetBuildingUpgradeController(*camp);
        std::shared_ptr<CampHudView> hud;
        if (CampContextAPI::TryGetCampHudView(*camp, hud) && hud) {
            _upgradePresenter = hud->BuildingUpgradePresenter();
            _campHudViewPresenter = hud->HudViewPresenter();
        }
    }
    if (auto config = GameConfig()) _configService = config->CampBuildingConfigService;
}

// Shared by zone entry, the closing of the building's screen and a level change, so all three end
// with the same shown and freshly filled panel.
void CampBuildingPresenter::ShowOnEntry() {
    View().Show();
    if (auto visual = Building().Visual())
        if (auto entered = visual->EnteredView()) entered->SetActive(true);
    UpdateInfo();
}

void CampBuildingPresenter::OnPlaceVisited(CampPlaceType) { ShowOnEntry(); }

void CampBuildingPresenter::OnPlaceExited(CampPlaceType) {
    if (auto visual = Building().Visual())
        if (auto entered = visual->EnteredView()) entered->SetActive(false);
    View().Hide();
}

void CampBuildingPresenter::OnCampBuildingClosed(CampPlaceType) {
    // The player may have left the zone while the screen was open; the panel then stays hidden
    // until the next entry.
    if (Building().IsVisiting()) ShowOnEntry();
}

void CampBuildingPresenter::OnLevelChanged(int) {
    if (Building().IsVisiting()) ShowOnEntry();
}

// Undoes what OnUpgradeButtonClicked did when it opened the window: outline on, panel hidden. It
// does not refresh the panel's contents.
void CampBuildingPresenter::OnUpgradeViewClosed() {
    if (auto visual = Building().Visual()) visual->HideOutline();
    View().Show();
}

void CampBuildingPresenter::UpdateInfo() {
    Meta::CampBuilding& building = Building();
    CampBuildingView& view = View();
    auto upgrade = _buildingUpgradeController ? _buildingUpgradeController->GetUpgrade(building) : nullptr;
    if (!upgrade) throw Engine::InvalidOperationException("The building's panel refreshed before the game started.");
    const BuildTimerComponent& timer = *building.TimerComponent();
    view.SetTitle(Localize(UIUseCases::GetCampPlaceTypeLocalizationKey(building.PlaceType())));
    view.SetLevelText(Engine::Localization::Instance().Format("UI.Stats_Lvl_Before_Format", upgrade->Level()));
    if (_configService) view.SetUpgradeIconColor(building.IsUpgrading ? _configService->IconUpgradeColor : _configService->IconDefaultColor);
    view.SetProgress(timer.GetProgress());
    // The ad speed-up is offered only while a build runs, is not waiting for its confirmation
    // click, and the pause after the last ad has ended.
    SetObjectActive(view.AdsButton(), building.IsUpgrading && !building.IsCompleted && !timer.AdsCountdown()->IsPlaying());
    // Level 0 means not built yet, so there is no screen to open.
    SetObjectActive(view.OpenButton(), upgrade->Level() != 0);
    SetObjectActive(view.UpgradeButton(), true);
    view.ShowMaxLevelText(upgrade->IsMaxLevel());
    SetupUpgradeIcon(*upgrade);
}

// A running build shows the process icons, and the level tells a first build (0) from an upgrade
// (above 0). Otherwise the upgrade icon shows unless the level is already the highest, and the
// config supplies the build or upgrade picture by the same test.
void CampBuildingPresenter::SetupUpgradeIcon(const BuildingUpgrade& upgrade) {
    CampBuildingView& view = View();
    const bool upgrading = Building().IsUpgrading;
    view.EnableUpgradeIcon(!upgrading && !upgrade.IsMaxLevel());
    view.ShowProcessIcons(upgrading);
    if (upgrading)
        view.SetProcessIcon(upgrade.Level() > 0);
    else if (_configService)
        view.SetUpgradeIcon(upgrade.Level() > 0 ? _configService->UpgradeIcon : _configService->BuildIcon);
}

void CampBuildingPresenter::OnUpgradeTimeProgressChanged(float progress) {
    CampBuildingView& view = View();
    if (progress != 0.0f) {
        SetObjectActive(view.AdsButton(), true);
        SetObjectActive(view.UpgradeButton(), true);
    } else {
        SetObjectActive(view.UpgradeButton(), false);
    }
    // Set ahead of the early return below, so the bar moves on every change while the text waits
    // for a new second.
    view.SetProgress(progress);
    // The text shows whole seconds: it is rebuilt only when they change, so a running build
    // makes no text each frame.
    const float remaining = Building().TimerComponent()->GetTime();
    // Rounds to milliseconds before cutting to whole seconds, so a float just under a second still
    // counts as that second: 59.9996 gives 60000 / 1000 = 60, while 59.4 gives 59400 / 1000 = 59.
    const std::int64_t shown = std::llround(static_cast<double>(remaining) * 1000.0) / 1000;
    if (shown == _shownSeconds) return;
    _shownSeconds = shown;
    view.SetUpgradeText(UIUseCases::GetLocalizeFormatTime(remaining));
}

void CampBuildingPresenter::OnUpgradeButtonClicked() {
    Meta::CampBuilding& building = Building();
    // The same button has two uses. After a finished build the click applies the new level and
    // clears the finished state; in any other state it opens the upgrade window.
    if (building.IsCompleted) {
        if (_buildingUpgradeController) _buildingUpgradeController->Upgrade(building);
        building.IsCompleted = false;
        View().ActivateCompletedView(false);
        // UpdateInfo reads IsCompleted for the ad button, so it runs after the flag is cleared.
        UpdateInfo();
        return;
    }
    // Checked before the outline goes on and the panel hides, since closing the window is what
    // reverses both.
    auto window = _upgradePresenter.lock();
    if (!window) return;
    if (auto visual = building.Visual()) visual->ShowOutline();
    // shared_from_this gives a pointer to a base type, hence the cast. The window reads the
    // building from this presenter and calls OnUpgradeViewClosed on it later.
    window->ShowUpgradeView(std::dynamic_pointer_cast<CampBuildingPresenter>(shared_from_this()));
    View().Hide();
}

void CampBuildingPresenter::OnOpenButtonClicked() {
    auto hud = _campHudViewPresenter.lock();
    if (!hud) return;
    // The HUD finds the presenter made for this very building, so the panel's button takes the
    // same path as the HUD's own button. A building without a presenter is ignored.
    if (auto presenter = hud->GetPresenter(Building())) presenter->OnOpenButtonClicked();
}

// Switches the icon to the running build and leaves the upgrade window. Closing the window may
// already bring the panel back; the direct call at the end covers a start made with the window
// closed, and repeating it only hides the outline and shows the panel again.
void CampBuildingPresenter::OnUpgradeStarted() {
    if (_buildingUpgradeController)
        if (auto upgrade = _buildingUpgradeController->GetUpgrade(Building())) SetupUpgradeIcon(*upgrade);
    if (auto window = _upgradePresenter.lock())
        if (window->IsShown()) window->CloseUpgradeView();
    OnUpgradeViewClosed();
}

// Marks the build as finished but does not raise the level: that waits for the click handled in
// OnUpgradeButtonClicked.
void CampBuildingPresenter::OnUpgradeCompleted() {
    Building().IsCompleted = true;
    CampBuildingView& view = View();
    SetObjectActive(view.AdsButton(), false);
    view.SetUpgradeText(std::string());
    // The text was just cleared, so the remembered second has to go too. Otherwise a next build
    // that begins on the same second would match it and leave the text empty.
    _shownSeconds = -1;
    view.ActivateCompletedView(true);
    Save();
}

void CampBuildingPresenter::OnAdsButtonClicked() {
    // The outcome arrives later in FinishShowRewarded, so nothing about the timer or the button
    // changes here.
    Ads::AdsManager::ShowRewarded(GameObject().get(), Engine::Action<bool>::Bind<&CampBuildingPresenter::FinishShowRewarded>(this), "none");
}

void CampBuildingPresenter::FinishShowRewarded(bool success) {
    // A failed or cancelled ad leaves the build time, the cooldown and the button as they were.
    if (success) OnAdComplete();
}

void CampBuildingPresenter::OnAdComplete() {
    BuildTimerComponent& timer = *Building().TimerComponent();
    // Takes the reward off the remaining time, stopping at zero. With the default reward of 10
    // seconds, 25 left becomes 15, and 4 left becomes max(0, -6) = 0.
    timer.Countdown()->SetTime(std::max(0.0f, timer.GetTime() - _rewardTime));
    // The cooldown gets its length before it is restarted; when its 60 seconds run out,
    // OnAdsCountdownCompleted shows the button again.
    timer.AdsCountdown()->SetDuration(ADS_COOLDOWN_SECONDS);
    timer.AdsCountdown()->ResetAndStart();
    SetObjectActive(View().AdsButton(), false);
    Save();
}

void CampBuildingPresenter::OnAdsCountdownCompleted() { SetObjectActive(View().AdsButton(), true); }

void CampBuildingPresenter::Register(Engine::TypeBuilder<CampBuildingPresenter> type) {
    type.Field("view", &CampBuildingPresenter::_view)
        .Field("campBuilding", &CampBuildingPresenter::_campBuilding)
        .Field("rewardTime", &CampBuildingPresenter::_rewardTime);
}

// ---- the upgrade window

CampBuildingUpgradePresenter::CampBuildingUpgradePresenter(const std::shared_ptr<CampBuildingUpgradeView>& view) : _view(view) {}

// Safe to follow an explicit OnFinishGame, as the _subscribed flag turns the second call into a
// no-op.
CampBuildingUpgradePresenter::~CampBuildingUpgradePresenter() { OnFinishGame(); }

CampBuildingUpgradeView& CampBuildingUpgradePresenter::View() const { return *Wired(_view, "campBuildingUpgradeView"); }

// Answers false for a view that is gone instead of going through View, so event handlers can ask
// at any time.
bool CampBuildingUpgradePresenter::IsShown() const {
    auto view = AliveOrNull(_view);
    return view && view->IsShow();
}

// Has to run before OnStartGame, which subscribes to the storage and inventory fetched here.
// Either may stay null, and its count changes then do not refresh the window.
void CampBuildingUpgradePresenter::Init() {
    if (auto camp = CampContext::Instance()) {
        _buildingUpgradeController = CampContextAPI::GetBuildingUpgradeController(*camp);
        _campStorage = CampContextAPI::GetStorage(*camp);
    }
    if (auto scene = Core::Player::GameContext::Instance()) _playerInventory = GameContextAPI::GetInventory(*scene);
}

void CampBuildingUpgradePresenter::OnStartGame() {
    // A repeated start first removes the old handlers, so one click cannot run its action twice.
    OnFinishGame();
    CampBuildingUpgradeView& view = View();
    view.CloseButton()->OnClicked.Subscribe(Engine::Action<>::Bind<&CampBuildingUpgradePresenter::CloseUpgradeView>(this));
    view.UpgradeButton()->OnClicked.Subscribe(Engine::Action<>::Bind<&CampBuildingUpgradePresenter::OnUpgradeButtonClicked>(this));
    view.StoreButton()->OnClicked.Subscribe(Engine::Action<>::Bind<&CampBuildingUpgradePresenter::OnStoreButtonClicked>(this));
    // Remembers the exact buttons subscribed to, so OnFinishGame can release them without asking
    // the view, which may be gone by then.
    _boundClose = view.CloseButton();
    _boundUpgrade = view.UpgradeButton();
    _boundStore = view.StoreButton();
    // One handler serves both the camp storage and the player's inventory, so a count change in
    // either refreshes an open window.
    const auto changed = Engine::Action<int>::Bind<&CampBuildingUpgradePresenter::OnInventoryChanged>(this);
    if (_campStorage) _campStorage->OnCountChanged.Subscribe(changed);
    if (_playerInventory) _playerInventory->OnCountChanged.Subscribe(changed);
    _subscribed = true;
}

void CampBuildingUpgradePresenter::OnFinishGame() {
    if (!_subscribed) return;
    _subscribed = false;
    if (auto button = AliveOrNull(_boundClose))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampBuildingUpgradePresenter::CloseUpgradeView>(this));
    if (auto button = AliveOrNull(_boundUpgrade))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampBuildingUpgradePresenter::OnUpgradeButtonClicked>(this));
    if (auto button = AliveOrNull(_boundStore))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampBuildingUpgradePresenter::OnStoreButtonClicked>(this));
    const auto changed = Engine::Action<int>::Bind<&CampBuildingUpgradePresenter::OnInventoryChanged>(this);
    if (_campStorage) _campStorage->OnCountChanged.Unsubscribe(changed);
    if (_playerInventory) _playerInventory->OnCountChanged.Unsubscribe(changed);
}

// The presenter and building are stored first because the camera step and UpdateInfo read them.
// Hiding the navigation and game screens, switching the camera and turning input off each have
// their reverse in CloseUpgradeView, so a step added here needs one there.
void CampBuildingUpgradePresenter::ShowUpgradeView(const std::shared_ptr<CampBuildingPresenter>& buildingPresenter) {
    _campBuildingPresenter = buildingPresenter;
    _campBuilding = buildingPresenter->CampBuilding();
    if (auto navigation = Navigation()) navigation->Hide();
    SetGameScreensShown(false);
    View().Show();
    if (auto building = _campBuilding.lock()) building->ActivateCamera();
    SetPlayerInput(false);
    UpdateInfo();
}

void CampBuildingUpgradePresenter::UpdateInfo() {
    auto building = Wired(_campBuilding, "campBuilding");
    CampBuildingUpgradeView& view = View();
    auto upgrade = _buildingUpgradeController ? _buildingUpgradeController->GetUpgrade(*building) : nullptr;
    if (!upgrade) throw Engine::InvalidOperationException("The upgrade window has no building upgrade to show.");
    const int level = upgrade->Level();
    const bool isMax = upgrade->IsMaxLevel();
    view.SetLevel(level, upgrade->MaxLevel());
    view.TitleText()->SetText(Localize(UIUseCases::GetCampPlaceTypeLocalizationKey(building->PlaceType())));
    SetupRewardsText(*building);
    const bool canUpgrade = _buildingUpgradeController->CanUpgrade(*building);
    ShowBuildConditions(building->CheckUpgradeData()->Value());
    // The store is offered when the upgrade cannot be started and no build is already running.
    SetObjectActive(view.StoreButton(), !canUpgrade && !building->IsUpgrading);

    const float duration = upgrade->LevelCondition().UpgradeDuration;
    auto button = view.UpgradeButton();
    auto timeText = view.UpgradeTimeText();
    // At the highest level there is nothing left to buy: no time text and no store button. Below
    // it, the text gives the build time when the upgrade can start and the not-enough message when
    // it cannot.
    if (level > 0 && isMax) {
        button->Deactivate();
        timeText->SetText(std::string());
        SetObjectActive(view.StoreButton(), false);
    } else {
        button->SetActiveState(canUpgrade);
        timeText->SetText(canUpgrade ? Engine::Localization::Instance().Format("UI.BuildingUpgradeTimeDescription", GetTime(duration))
                                     : Localize("UI.BuildingUpgradeNotEnough"));
    }
    // A running build overrides the texts written just above: the button carries the level's build
    // duration and cannot be pressed, and the line beside it is emptied.
    if (building->IsUpgrading) {
        button->SetText(GetTime(duration));
        timeText->SetText(std::string());
        button->Deactivate();
    } else {
        // Level 0 is a building that does not stand yet, so its first upgrade is labelled as a
        // build.
        button->SetText(level > 0 ? "Upgrade" : "Build");
        button->SetActiveState(canUpgrade);
    }
}

void CampBuildingUpgradePresenter::SetupRewardsText(CampBuilding& building) {
    // Gives the previous rows back first, since UpdateInfo runs again on each inventory change and
    // would otherwise add a second set of rows below the first.
    UIUseCases::DespawnViews(_textViews);
    CampBuildingUpgradeView& view = View();
    auto upgrade = _buildingUpgradeController->GetUpgrade(building);
    const bool isMax = upgrade->IsMaxLevel();
    // A copy: a reward's metadata may not change the list it is walked from.
    const std::vector<IUpgradeRewardPtr> rewards = upgrade->LevelCondition().UpgradeRewards;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        const RewardMetaData data = reward->GetMetaData(upgrade->Level());
        // Tested before spawning, so a hidden reward takes no row from the pool and leaves no gap
        // in the list.
        if (data.IsHide) continue;
        auto row = Engine::Pool::Spawn<BuildingUpgradeTextView>(Wired(view.BuildingUpgradeTextViewTemplate(), "BuildingUpgradeTextViewTemplate"),
                                                                Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
                                                                view.RewardUpgradeViewContainer());
        if (!row) continue;
        // Kept so that the next refresh can despawn the row; one left out of this list would stay
        // in the window.
        _textViews.push_back(row);
        row->SetTitle(Localize(data.Title));
        row->SetCurrentValue(data.CurrentValueText);
        row->SetNextValue(data.NextLevelValueText);
        // Clears any highlight left from the row's earlier use; only a new reward below the
        // highest level gets it back two lines on.
        row->Unselect();
        row->SetMaxLevelState(isMax);
        if (!isMax && data.IsNew) row->Select();
    }
}

void CampBuildingUpgradePresenter::ShowBuildConditions(const CheckBuildingUpgradeDataPtr& checkData) {
    // Comes before the null check, so missing check data leaves an empty list and not the rows of
    // the building shown before.
    UIUseCases::DespawnViews(_upgradeMaterialViews);
    if (!checkData) return;
    CampBuildingUpgradeView& view = View();
    auto config = GameConfig();
    auto rarity = config ? config->ItemViewRarityConfig : nullptr;
    for (const CheckItemUpgradeData& line : checkData->BuildingMaterialConditions) {
        auto row = Engine::Pool::Spawn<UpgradeMaterialView>(Wired(view.UpgradeMaterialViewTemplate(), "UpgradeMaterialViewTemplate"),
                                                            Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
                                                            view.MaterialUpgradeViewContainer());
        if (!row) continue;
        _upgradeMaterialViews.push_back(row);
        row->SetIsEnough(line.IsEnough);
        // Owned against required: 3 held of 5 needed reads 3/5. The count is not capped, so 8 held
        // reads 8/5.
        row->SetText(fmt::format("{0}/{1}", line.Loot.Count, line.RequiredCount));
        const InventoryItemPtr& item = line.Loot.ItemConfig ? line.Loot.ItemConfig->Item() : nullptr;
        // A line without an item still shows its count and enough mark; only the icon and rarity
        // colour are skipped.
        if (!item) continue;
        row->SetIcon(item->MetaData().Icon);
        if (!rarity) continue;
        auto colour = rarity->Colors.find(item->Rarity());
        // A rarity that the config does not list sets no colour, and the rest of the row is
        // unaffected.
        if (colour != rarity->Colors.end()) row->SetRareColor(colour->second);
    }
}

// Reverses ShowUpgradeView. The building and the panel presenter are held weakly, so either may
// have gone while the window was open; input, game screens and navigation are restored all the
// same.
void CampBuildingUpgradePresenter::CloseUpgradeView() {
    SetPlayerInput(true);
    auto building = _campBuilding.lock();
    if (building) building->DeactivateCamera();
    View().Hide();
    if (auto presenter = _campBuildingPresenter.lock()) presenter->OnUpgradeViewClosed();
    SetGameScreensShown(true);
    if (auto navigation = Navigation()) navigation->Show();
}

void CampBuildingUpgradePresenter::OnUpgradeButtonClicked() {
    auto building = Wired(_campBuilding, "campBuilding");
    if (_buildingUpgradeController) _buildingUpgradeController->StartUpgrade(*building);
    // Starting the upgrade can raise the building's OnUpgradeStarted, whose handler in
    // CampBuildingPresenter closes this window. The refresh is therefore only for a window that is
    // still open.
    if (IsShown()) UpdateInfo();
}

void CampBuildingUpgradePresenter::OnStoreButtonClicked() {
    // Closing comes first: it brings the navigation view back, which then opens the shop. The
    // other order would run the closing steps over the shop screen.
    CloseUpgradeView();
    if (auto navigation = Navigation()) navigation->OpenScreen(CampScreenType::Shop);
}

void CampBuildingUpgradePresenter::OnInventoryChanged(int) {
    // UpdateInfo needs a building, so a count change that arrives before the first opening, or
    // after the building has gone, is ignored.
    if (IsShown() && _campBuilding.lock()) UpdateInfo();
}

// Shows the store button without looking at the upgrade's conditions; the next UpdateInfo decides
// on it again.
void CampBuildingUpgradePresenter::EnableExitButton() {
    View().CloseButton()->Activate();
    SetObjectActive(View().StoreButton(), true);
}

// Takes away both ways out, because the store button also closes the window. UpdateInfo sets the
// store button by its own conditions, so a refresh after this call can bring it back.
void CampBuildingUpgradePresenter::DisableExitButton() {
    View().CloseButton()->Deactivate();
    SetObjectActive(View().StoreButton(), false);
}

void CampBuildingUpgradePresenter::HighlightUpgradeButton() {
    View().UpgradeHighlightComponent()->Select();
    Game::P::Log("HighlightConfirmButton", this);
}

void CampBuildingUpgradePresenter::UnHighlightUpgradeButton() { View().UpgradeHighlightComponent()->Unselect(); }

std::string CampBuildingUpgradePresenter::GetTime(float seconds) { return UIUseCases::GetLocalizeFormatTime(seconds); }

// ---- building screens

CampBuildingTabPresenter::CampBuildingTabPresenter(const std::shared_ptr<Modules::BaseUI::SelectableButton>& openButton,
                                                   const std::shared_ptr<Meta::CampBuilding>& building,
                                                   const std::shared_ptr<CampNavigationView>& navigationView)
    : _openButton(openButton), _campBuilding(building), _campNavigationView(navigationView) {}

// Three subscriptions with separate lifetimes end here: the click, the screen's hiding, and the
// level watch, which exists only while the building is still unbuilt.
CampBuildingTabPresenter::~CampBuildingTabPresenter() {
    OnFinishGame();
    StopWatchingScreen();
    if (_watchingLevel)
        if (auto building = _campBuilding.lock())
            building->Level()->Unsubscribe(Engine::Action<int>::Bind<&CampBuildingTabPresenter::OnLevelChanged>(this));
}

// Adds the click handler without removing an earlier one, so each start needs an OnFinishGame
// before the next.
void CampBuildingTabPresenter::OnStartGame() {
    auto button = Wired(_openButton, "openButton");
    auto building = Wired(_campBuilding, "campBuilding");
    button->OnClicked.Subscribe(Engine::Action<>::Bind<&CampBuildingTabPresenter::OnOpenButtonClicked>(this));
    // An unbuilt building keeps its HUD button inactive until OnLevelChanged sees a level above 0.
    // The flag stops a second start from watching the level twice.
    if (building->Level()->Value() == 0 && !_watchingLevel) {
        button->Deactivate();
        building->Level()->Subscribe(Engine::Action<int>::Bind<&CampBuildingTabPresenter::OnLevelChanged>(this));
        _watchingLevel = true;
    }
}

// Releases only the click. The level watch stays on across a finish and restart, and
// _watchingLevel records that it does.
void CampBuildingTabPresenter::OnFinishGame() {
    if (auto button = AliveOrNull(_openButton))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampBuildingTabPresenter::OnOpenButtonClicked>(this));
}

void CampBuildingTabPresenter::OnLevelChanged(int level) {
    // Level 0 keeps the button locked and the watch running; the first level above it unlocks the
    // button and ends the watch for good.
    if (level <= 0) return;
    if (auto building = _campBuilding.lock())
        building->Level()->Unsubscribe(Engine::Action<int>::Bind<&CampBuildingTabPresenter::OnLevelChanged>(this));
    _watchingLevel = false;
    if (auto button = AliveOrNull(_openButton)) button->Activate();
}

void CampBuildingTabPresenter::OnOpenButtonClicked() {
    auto building = Wired(_campBuilding, "campBuilding");
    auto navigation = Wired(_campNavigationView, "campNavigationView");
    building->OpenBuilding();
    navigation->OpenScreen(building->ScreenType());
    // Drops the watch of an earlier opening before adding a new one, so hiding the screen closes
    // the building once.
    StopWatchingScreen();
    if (auto screen = AliveOrNull(navigation->GetNavigationData(building->ScreenType()).CampScreenView)) {
        screen->OnHide.Subscribe(Engine::Action<>::Bind<&CampBuildingTabPresenter::OnScreenHidden>(this));
        _navigationScreen = screen;
    }
}

void CampBuildingTabPresenter::StopWatchingScreen() {
    if (auto screen = _navigationScreen.lock())
        screen->OnHide.Unsubscribe(Engine::Action<>::Bind<&CampBuildingTabPresenter::OnScreenHidden>(this));
    _navigationScreen.reset();
}

void CampBuildingTabPresenter::OnScreenHidden() {
    // The watch serves a single opening. Ending it first means that a later hide, after the screen
    // was opened by some other route, does not close the building again.
    StopWatchingScreen();
    if (auto building = _campBuilding.lock()) building->CloseBuilding();
}

CarBuildingWindowPresenter::CarBuildingWindowPresenter(const std::shared_ptr<Meta::CampBuilding>& building) : _campBuilding(building) {}

CarBuildingWindowPresenter::~CarBuildingWindowPresenter() { OnFinishGame(); }

std::shared_ptr<Modules::BaseUI::BaseUIView> CarBuildingWindowPresenter::MapScreen() const {
    // The map view is cast to the base view because the hide event is used through that type. The
    // result is null when the map has gone or is not such a view.
    return AliveOrNull(std::weak_ptr(std::dynamic_pointer_cast<Modules::BaseUI::BaseUIView>(_worldMapView.lock())));
}

void CarBuildingWindowPresenter::OnStartGame() {
    // Lets go of the screen of an earlier start, as the map view may be a different one this time.
    OnFinishGame();
    if (auto camp = CampContext::Instance()) {
        std::shared_ptr<WorldMapModule> module;
        std::shared_ptr<WorldMapView> view;
        if (CampContextAPI::TryGetWorldMapModule(*camp, module)) _worldMapModule = module;
        if (CampContextAPI::TryGetWorldMapView(*camp, view)) _worldMapView = view;
    }
    if (auto screen = MapScreen()) {
        screen->OnHide.Subscribe(Engine::Action<>::Bind<&CarBuildingWindowPresenter::OnWorldMapHidden>(this));
        _subscribedScreen = screen;
    }
}

void CarBuildingWindowPresenter::OnFinishGame() {
    if (auto screen = _subscribedScreen.lock())
        screen->OnHide.Unsubscribe(Engine::Action<>::Bind<&CarBuildingWindowPresenter::OnWorldMapHidden>(this));
    _subscribedScreen.reset();
}

void CarBuildingWindowPresenter::OnOpenButtonClicked() {
    const auto module = AliveOrNull(_worldMapModule);
    if (const auto presenter = module ? module->MapViewPresenter() : nullptr) presenter->OpenWorldMap();
}

void CarBuildingWindowPresenter::OnWorldMapHidden() {
    if (auto building = _campBuilding.lock()) building->CloseBuilding();
}

void CampHudViewPresenter::Init(Corvel::Contexts::IContext& context) {
    // Dropping the old presenters also runs their destructors, unless someone else still holds
    // them, and those remove their event handlers.
    _campBuildingPresenters.clear();
    auto service = CampContextAPI::GetCampBuildingService(context);
    if (!service) return;
    for (const auto& building : service->CampBuildings()) {
        if (!building) continue;
        // The car opens the world map in place of a navigation screen, so it gets its own
        // presenter and needs no entry in the HUD's button dictionary.
        if (building->PlaceType() == CampPlaceType::Car) {
            _campBuildingPresenters.push_back(std::make_shared<CarBuildingWindowPresenter>(building));
            continue;
        }
        const auto& buttons = _campHudView->BuildingButtons();
        const auto found = buttons.find(building->PlaceType());
        // Every other building must have a button entry; a missing one stops the setup here with
        // the object's name instead of leaving a building that cannot be opened.
        if (found == buttons.end())
            throw Engine::KeyNotFoundException("The camp HUD has no button for the place of '" + building->GameObject()->Name() + "'.");
        _campBuildingPresenters.push_back(
            std::make_shared<CampBuildingTabPresenter>(found->second.lock(), building, _campHudView->NavigationView()));
    }
}

// Works on the list built by Init, so Init has to come first; with an empty list nothing is
// started.
void CampHudViewPresenter::OnStartGame() {
    for (const auto& presenter : _campBuildingPresenters) presenter->OnStartGame();
}

void CampHudViewPresenter::OnFinishGame() {
    for (const auto& presenter : _campBuildingPresenters) presenter->OnFinishGame();
}

std::shared_ptr<ICampBuildingWindowPresenter> CampHudViewPresenter::GetPresenter(const Meta::CampBuilding& building) const {
    for (const auto& presenter : _campBuildingPresenters)
        if (presenter->CampBuilding().get() == &building) return presenter;
    return nullptr;
}

// Constructed during static initialisation, which registers the panel presenter under this name;
// the string has to match wherever the type is looked up by name.
static const Engine::TypeRegistration<CampBuildingPresenter> s_presenter{"Game::Meta::CampBuildingPresenter"};

} // namespace Game::Meta
