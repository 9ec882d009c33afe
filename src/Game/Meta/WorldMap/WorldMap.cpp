/*
 * Runs the world map screen: the markers over the map, the location card, the squad strip, the
 * map's opening and closing, and dragging and pinching its camera. A click on a marker goes
 * through its point object to the points manager, whose signal makes the location presenter fill
 * the card and switch the strip between locked heroes and the current squad. Travel then sets up
 * the squad, announces the mission, saves and loads the scene. The module starts and finishes the
 * presenters, which subscribe on start and must unsubscribe on finish because their handlers are
 * bound to raw this pointers. References to scene objects are checked for life at the point of
 * use, so a missing optional part is skipped.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/UICalls.h"
#include "Game/App/AppContext.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/PostCombat/PostCombatHeroesView.h"
#include "Game/Meta/WorldMap/JustTouchButton.h"
#include "Game/Meta/WorldMap/WorldMapModule.h"
#include "Game/Meta/WorldMap/WorldMapMovingController.h"
#include "Game/Meta/WorldMap/WorldMapPointObject.h"
#include "Game/Meta/WorldMap/WorldMapPointView.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"
#include "Game/Utils/P.h"
#include "Game/Meta/WorldMap/WorldMapUseCases.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

namespace {

std::string Localize(const std::string& key) { return Engine::Localization::Instance().GetText(key); }

// An object that is unset or already destroyed is skipped, so callers need no check of their own.
void SetActive(const std::weak_ptr<Engine::GameObject>& object, bool active) {
    if (auto alive = AliveOrNull(object)) alive->SetActive(active);
}

// Null when there is no game context; callers must test the result before use.
std::shared_ptr<Gameplay::GameConfigService> Configs() {
    auto context = Core::Player::GameContext::Instance();
    return context ? GameContextAPI::GetGameConfigService(*context) : nullptr;
}

// Gives a null sprite when there are no configs, and the callers here pass that on to SetIcon as
// it is.
std::shared_ptr<Engine::Sprite> SquaredAvatar(const std::string& heroId) {
    auto configs = Configs();
    return configs ? PostCombatHeroesView::SquaredAvatar(*configs, heroId) : nullptr;
}

std::shared_ptr<Gameplay::UIService> Screens() {
    auto context = Core::Player::GameContext::Instance();
    return context ? GameContextAPI::GetUIService(*context) : nullptr;
}

// Looked up afresh on each call and null outside the camp, so the map also opens and closes
// without a camp navigation view.
std::shared_ptr<CampNavigationView> Navigation() {
    auto camp = CampContext::Instance();
    return camp ? CampContextAPI::GetCampNavigationView(*camp) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- points and markers

void WorldMapPointObject::Construct(std::shared_ptr<WorldMapPointConfig> config, const std::shared_ptr<WorldMapPointsManager>& manager) {
    _config = std::move(config);
    _manager = manager;
}

// Reached from the marker's OnButtonClick and by the name "SelectPoint" registered at the end. The
// manager hears of the choice first, so the location card has had its chance to update before this
// point's own listeners run.
void WorldMapPointObject::SelectPoint() {
    if (auto manager = AliveOrNull(_manager)) manager->SelectPoint(_config);
    OnPointSelected.Invoke();
}

// Fills the marker once from the point's config; later changes to the config do not show until
// Construct runs again. The parts must be wired before this call, since a part missing now is
// skipped and not filled later.
void WorldMapPointView::Construct(const std::shared_ptr<Engine::Rendering::Camera>& camera, const std::shared_ptr<WorldMapPointObject>& pointObject) {
    _targetCamera = camera;
    _worldMapPointObject = pointObject;
    const auto& config = pointObject ? pointObject->Config() : nullptr;
    // Camera and point are already stored, so a marker without a config still answers clicks, but
    // its texts, icon and target position stay as they were.
    if (!config) return;
    _targetPosition = config->Position;
    // The locked look is chosen by the list alone: one locked hero is enough to switch it on, and
    // an empty list switches it off.
    if (auto locked = AliveOrNull(_lockedHeroesComponent)) locked->SetSelectState(!config->LockedHeroes.empty());
    ShowLockedHeroes(config->LockedHeroes);
    if (auto title = AliveOrNull(_locationTitle)) title->SetText(Localize(config->LocationName));
    if (auto level = AliveOrNull(_locationLevelText))
        level->SetText(Engine::Localization::Instance().Format("UI.Stats_Lvl_Before_Format", config->Level));
    if (auto icon = AliveOrNull(_missionIcon)) icon->SetSprite(config->LocationPointIcon);
}

// Hides every slot and then shows the ones it needs, so heroes from an earlier call cannot linger.
// With three ids and five slots, the first three are shown and two stay hidden; an empty list
// leaves all hidden.
void WorldMapPointView::ShowLockedHeroes(const std::vector<std::string>& heroIds) {
    for (const auto& entry : _heroesViews)
        if (auto view = AliveOrNull(entry)) view->Hide();
    // The shorter list sets the limit, so ids beyond the last slot are not shown and no index runs
    // past either vector.
    const std::size_t count = std::min(heroIds.size(), _heroesViews.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto view = AliveOrNull(_heroesViews[i]);
        // A dead slot is passed over together with its hero; the id does not move on to the next
        // slot.
        if (!view) continue;
        view->Show();
        view->SetIcon(SquaredAvatar(heroIds[i]));
    }
}

// The marker is placed in screen space while its point is fixed in the world, so the position is
// worked out again on each call to follow a camera that is dragged or zoomed. Once the camera is
// gone the marker stays where it was last put.
void WorldMapPointView::LateUpdate() {
    auto camera = _targetCamera.lock();
    if (!camera) return;
    Transform()->SetPosition(camera->WorldToScreenPoint(_targetPosition));
}

void WorldMapPointView::OnButtonClick() {
    if (auto point = AliveOrNull(_worldMapPointObject)) point->SelectPoint();
}

// Sets from code the same five parts that Register exposes as named fields. Call it before
// Construct, which writes the texts and icons only once.
void WorldMapPointView::Wire(const Parts& parts) {
    _locationTitle = parts.LocationTitle;
    _locationLevelText = parts.LocationLevelText;
    _heroesViews = parts.HeroesViews;
    _lockedHeroesComponent = parts.LockedHeroesComponent;
    _missionIcon = parts.MissionIcon;
}

// ---------------------------------------------------------------- location card

Engine::Signal<>& WorldMapLocationView::OnTravelClicked() const { return Wired(_travelButton, "travelButton")->OnClicked; }
// Hands out the button's own signal, so a subscription lives on the button and not on this view.
Engine::Signal<>& WorldMapLocationView::OnCloseClicked() const { return Wired(_closeButton, "closeButton")->OnClicked; }

void WorldMapLocationView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto icon = AliveOrNull(_mapIcon)) icon->SetSprite(std::move(sprite));
}

// Has to run before the presenter's OnStartGame, which subscribes to the travel and close buttons
// through this view.
void WorldMapLocationView::Wire(const Parts& parts) {
    _titleText = parts.Title;
    _descriptionText = parts.Description;
    _levelValueText = parts.LevelValue;
    _durationText = parts.Duration;
    _travelButton = parts.TravelButton;
    _closeButton = parts.CloseButton;
    _mapIcon = parts.MapIcon;
}

// The handlers hold a raw this, so they must be gone from the button and manager signals before
// the presenter is.
WorldMapLocationViewPresenter::~WorldMapLocationViewPresenter() { OnFinishGame(); }

void WorldMapLocationViewPresenter::OnStartGame() {
    // Dropping earlier subscriptions first makes a second start harmless: without it each click
    // would run Travel or Close twice.
    OnFinishGame();
    HideView();
    if (auto view = AliveOrNull(_locationView)) {
        view->OnTravelClicked().Subscribe(Engine::Action<>::Bind<&WorldMapLocationViewPresenter::Travel>(this));
        view->OnCloseClicked().Subscribe(Engine::Action<>::Bind<&WorldMapLocationViewPresenter::Close>(this));
        // Remembers the object actually subscribed to, so OnFinishGame unsubscribes from that one
        // even if _locationView points elsewhere by then.
        _listenedView = view;
    }
    if (auto manager = AliveOrNull(_pointsManager)) {
        manager->OnPointSelected.Subscribe(
            Engine::Action<std::shared_ptr<WorldMapPointConfig>>::Bind<&WorldMapLocationViewPresenter::OnPointSelected>(this));
        _listenedManager = manager;
    }
}

// May run any number of times: the module and the destructor both call it, as does each start.
// After the resets below, a further call finds nothing to unsubscribe from.
void WorldMapLocationViewPresenter::OnFinishGame() {
    if (auto view = AliveOrNull(_listenedView)) {
        view->OnTravelClicked().Unsubscribe(Engine::Action<>::Bind<&WorldMapLocationViewPresenter::Travel>(this));
        view->OnCloseClicked().Unsubscribe(Engine::Action<>::Bind<&WorldMapLocationViewPresenter::Close>(this));
    }
    if (auto manager = AliveOrNull(_listenedManager))
        manager->OnPointSelected.Unsubscribe(
            Engine::Action<std::shared_ptr<WorldMapPointConfig>>::Bind<&WorldMapLocationViewPresenter::OnPointSelected>(this));
    _listenedView.reset();
    _listenedManager.reset();
}

// ShowView and HideView go through the same SetShown helper as the map presenter, which takes the
// reference itself, so neither checks it here.
void WorldMapLocationViewPresenter::ShowView() { WorldMapUseCases::SetShown(_locationView, true); }
void WorldMapLocationViewPresenter::HideView() { WorldMapUseCases::SetShown(_locationView, false); }

bool WorldMapLocationViewPresenter::IsShow() const {
    auto view = AliveOrNull(_locationView);
    return view && view->IsShow();
}

// Answers the points manager's signal. A null config is ignored and leaves the card and the
// earlier choice as they were.
void WorldMapLocationViewPresenter::OnPointSelected(std::shared_ptr<WorldMapPointConfig> config) {
    if (!config) return;
    // Kept for Travel, which gets no argument from the button and takes its mission from here.
    _currentConfig = config;
    ShowView();
    if (auto view = AliveOrNull(_locationView)) {
        if (auto text = view->TitleText()) text->SetText(Localize(config->LocationName));
        if (auto text = view->DescriptionText()) text->SetText(Localize(config->LocationDescription));
        if (auto text = view->DurationText()) text->SetText(Localize(config->DurationText));
        if (auto text = view->LevelValueText()) text->SetText(std::to_string(config->Level));
        view->SetIcon(config->LocationImage);
    }
    if (auto squad = AliveOrNull(_squadView)) {
        // A mission with locked heroes shows those in the strip instead of the player's squad. The
        // else branch matters as well: it clears locked heroes left by a point selected before.
        if (!config->LockedHeroes.empty())
            squad->ShowLockedHeroes(config->LockedHeroes);
        else
            squad->ShowCurrentSquad();
    }
}

// Puts the strip back to the player's own squad, since the selected point may have left locked
// heroes in it. _currentConfig is kept and is replaced by the next selection.
void WorldMapLocationViewPresenter::Close() {
    HideView();
    if (auto squad = AliveOrNull(_squadView)) squad->ShowCurrentSquad();
}

// Order matters here: the squad is changed and the mission announced before the save, so the save
// comes after both, and the scene is loaded last. Without a selected point nothing happens.
void WorldMapLocationViewPresenter::Travel() {
    if (!_currentConfig) return;
    // Holds its own reference, so the mission stays the same to the end even if a listener of
    // OnMissionMoved selects another point.
    const auto config = _currentConfig;
    if (!config->LockedHeroes.empty()) {
        auto context = Core::Player::GameContext::Instance();
        if (auto heroes = context ? HeroesContextAPI::GetHeroesController(*context) : nullptr) {
            // The squad is emptied before the locked heroes go in, so that the player's own choice
            // does not mix with the mission's fixed line-up. A mission without locked heroes
            // leaves the squad alone.
            heroes->DisableAllInSquad();
            heroes->SetupHeroesInSquad(config->LockedHeroes);
        }
    }
    OnMissionMoved.Invoke(config->Id);
    ::App::SaveSystem::AppSaver::Save();
    auto app = ::App::AppContext::Instance();
    auto service = app ? AppContextAPI::GetLoadSceneService(*app) : nullptr;
    // With no app context or load service no scene is loaded, though the squad change, the signal
    // and the save have already taken place.
    if (!service) return;
    // The config alone decides between the two load paths; both take the scene's name from the
    // same field.
    if (config->IsRegularMission)
        service->LoadRegularMission(config->Scene.SceneName());
    else
        service->LoadLevel(config->Scene.SceneName());
}

// ---------------------------------------------------------------- squad strip

void WorldMapSquadHeroView::SetProgress(float progress) {
    if (auto bar = AliveOrNull(_healthBar)) bar->SetProgress(progress);
}

void WorldMapSquadHeroView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto icon = AliveOrNull(_icon)) icon->SetSprite(std::move(sprite));
}

// Only switches the look of the slot; the rule for when a hero counts as disabled is in
// WorldMapSquadView::SetupHeroes.
void WorldMapSquadHeroView::SetDisableHero(bool disabled) {
    if (auto component = AliveOrNull(_disableHeroComponent)) component->SetSelectState(disabled);
}

void WorldMapSquadHeroView::SetLocked(bool locked) { SetActive(_lockedObject, locked); }

void WorldMapSquadHeroView::SetIsEmpty(bool empty) {
    if (auto component = AliveOrNull(_emptyComponent)) component->SetSelectState(empty);
}

// Sets from code the five parts that Register names. A part left out is skipped by its setter, so
// a slot can do without a health bar or a lock mark.
void WorldMapSquadHeroView::Wire(const Parts& parts) {
    _healthBar = parts.HealthBar;
    _disableHeroComponent = parts.DisableHeroComponent;
    _emptyComponent = parts.EmptyComponent;
    _lockedObject = parts.LockedObject;
    _icon = parts.Icon;
}

Engine::Signal<>& WorldMapSquadView::OnClicked() const { return Wired(_button, "button")->OnClicked; }

// First step of both ways of filling the strip; SetupHeroes then clears the mark on the slots it
// fills. With four slots and two heroes, the last two stay marked empty. Bar, icon and lock keep
// their last values.
void WorldMapSquadView::MarkAllEmpty() {
    for (const auto& entry : _heroViews)
        if (auto view = AliveOrNull(entry)) view->SetIsEmpty(true);
}

void WorldMapSquadView::ShowLockedHeroes(const std::vector<std::string>& heroIds) {
    // WorldMapSquadViewPresenter listens to this value and turns the strip's button off while it
    // is true, so the squad cannot be edited from a point with fixed heroes.
    _isShowLockedHero->SetValue(true);
    MarkAllEmpty();
    P::Log(fmt::format("Show locked heroes {0}", heroIds.size()));
    SetupHeroes(heroIds, true);
}

// Reads the squad from the heroes controller on each call, so calling it again is the way to
// refresh the strip after the squad has changed. Without a game context or controller the slots
// stay empty.
void WorldMapSquadView::ShowCurrentSquad() {
    _isShowLockedHero->SetValue(false);
    MarkAllEmpty();
    auto context = Core::Player::GameContext::Instance();
    auto heroes = context ? HeroesContextAPI::GetHeroesController(*context) : nullptr;
    if (heroes) SetupHeroes(heroes->GetDataSquadHeroes(), false);
}

// Fills slots from the left for both kinds of list; locked only sets the lock mark. Callers run
// MarkAllEmpty first, because slots past the end of the list are not touched here.
void WorldMapSquadView::SetupHeroes(const std::vector<std::string>& heroIds, bool locked) {
    P::Log(fmt::format("squad heroes count = {0}", heroIds.size()));
    auto context = Core::Player::GameContext::Instance();
    auto heroes = context ? HeroesContextAPI::GetHeroesController(*context) : nullptr;
    // Heroes beyond the last slot are left out: five ids over four slots show the first four.
    const std::size_t count = std::min(heroIds.size(), _heroViews.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto view = AliveOrNull(_heroViews[i]);
        if (!view) continue;
        view->SetIsEmpty(false);
        // Declared inside the loop so that a failed lookup cannot pick up the data of the hero
        // before.
        std::shared_ptr<Gameplay::HeroData> data;
        // The checks run from left to right and stop at the first failure, so the stats are read
        // only when controller, hero data and stats all exist. Otherwise the ratio is 0 and the
        // bar is set to zero, while the icon still comes from the id.
        const float ratio = heroes && heroes->TryGetHeroData(heroIds[i], data) && data && data->CommonStats
                                ? data->CommonStats->GetHitPointsRatio()
                                : 0.0f;
        view->SetProgress(ratio);
        // The limit itself counts as disabled, as the comparison includes equality.
        view->SetDisableHero(ratio <= DISABLED_HERO_RATIO);
        view->SetIcon(SquaredAvatar(heroIds[i]));
        view->SetLocked(locked);
    }
}

// Also drops the wait for the squad editor, whose signal belongs to the navigation view and can
// outlive this presenter.
WorldMapSquadViewPresenter::~WorldMapSquadViewPresenter() { OnFinishGame(); }

void WorldMapSquadViewPresenter::OnStartGame() {
    // Must come before the navigation view is looked up again: a pending OnAllClosed subscription
    // sits on the old one and could no longer be removed once the reference is replaced.
    OnFinishGame();
    _campNavigationView = Navigation();
    auto view = AliveOrNull(_squadView);
    if (!view) return;
    view->OnClicked().Subscribe(Engine::Action<>::Bind<&WorldMapSquadViewPresenter::OnOpenSquadEditor>(this));
    view->IsShowLockedHero()->Subscribe(Engine::Action<bool>::Bind<&WorldMapSquadViewPresenter::OnShowLockedHero>(this));
    // Called by hand to bring the button in line with the present value at once, without relying
    // on a later change.
    OnShowLockedHero(view->IsShowLockedHero()->Value());
    _listenedView = view;
}

void WorldMapSquadViewPresenter::OnFinishGame() {
    if (auto view = AliveOrNull(_listenedView)) {
        view->OnClicked().Unsubscribe(Engine::Action<>::Bind<&WorldMapSquadViewPresenter::OnOpenSquadEditor>(this));
        view->IsShowLockedHero()->Unsubscribe(Engine::Action<bool>::Bind<&WorldMapSquadViewPresenter::OnShowLockedHero>(this));
    }
    _listenedView.reset();
    // Only set while an OnAllClosed subscription is open, so the navigation view is left alone
    // when the editor was not opened from here.
    if (_waitsForEditor)
        if (auto navigation = AliveOrNull(_campNavigationView))
            navigation->OnAllClosed.Unsubscribe(Engine::Action<>::Bind<&WorldMapSquadViewPresenter::OnAllClosed>(this));
    _waitsForEditor = false;
}

void WorldMapSquadViewPresenter::LockSquadView() {
    if (auto view = AliveOrNull(_squadView)) view->Lock();
}

// The value is inverted: true means locked heroes are showing, and the button is then inactive.
void WorldMapSquadViewPresenter::OnShowLockedHero(bool isLocked) {
    auto view = AliveOrNull(_squadView);
    if (!view) return;
    if (auto button = view->Button()) button->SetActiveState(!isLocked);
}

// Opens the squad editor over the map and waits for the camp screens to close. Without a
// navigation view, looked up at start, the click does nothing.
void WorldMapSquadViewPresenter::OnOpenSquadEditor() {
    auto navigation = AliveOrNull(_campNavigationView);
    if (!navigation) return;
    navigation->OpenScreen(CampScreenType::SquadEditor);
    // A second click before the screens close opens the editor again but adds no second
    // subscription, so OnAllClosed runs once. The first subscription is made after OpenScreen, so
    // a signal raised while opening is not taken for the editor's closing.
    if (_waitsForEditor) return;
    _waitsForEditor = true;
    navigation->OnAllClosed.Subscribe(Engine::Action<>::Bind<&WorldMapSquadViewPresenter::OnAllClosed>(this));
}

// Ends the wait begun by OnOpenSquadEditor and returns to the map.
void WorldMapSquadViewPresenter::OnAllClosed() {
    auto navigation = AliveOrNull(_campNavigationView);
    // Unsubscribes before Hide below, so a signal raised by hiding cannot lead back into this
    // method. It also keeps later closings, unrelated to the map, from hiding the camp screens.
    if (navigation) navigation->OnAllClosed.Unsubscribe(Engine::Action<>::Bind<&WorldMapSquadViewPresenter::OnAllClosed>(this));
    _waitsForEditor = false;
    // The map stays in front.
    if (navigation) navigation->Hide();
    if (auto screens = Screens()) screens->HideAll();
    // Rereads the squad, as the player may just have changed it in the editor.
    if (auto view = AliveOrNull(_squadView)) view->ShowCurrentSquad();
}

// ---------------------------------------------------------------- map

WorldMapViewPresenter::~WorldMapViewPresenter() { OnFinishGame(); }

void WorldMapViewPresenter::OnStartGame() {
    // Clears bindings from an earlier start, so one click does not open or close the map twice.
    OnFinishGame();
    WorldMapUseCases::SetShown(_worldMapView, false);
    if (auto open = AliveOrNull(_openButton)) open->OnClicked.Subscribe(Engine::Action<>::Bind<&WorldMapViewPresenter::OpenWorldMap>(this));
    if (auto close = AliveOrNull(_closeButton)) close->OnClicked.Subscribe(Engine::Action<>::Bind<&WorldMapViewPresenter::CloseWorldMap>(this));
    _isBound = true;
}

// _isBound stands in for the remembered objects the other presenters keep. The buttons are
// unsubscribed through the current fields, so these must not be rewired between start and finish.
void WorldMapViewPresenter::OnFinishGame() {
    if (!_isBound) return;
    _isBound = false;
    if (auto open = AliveOrNull(_openButton)) open->OnClicked.Unsubscribe(Engine::Action<>::Bind<&WorldMapViewPresenter::OpenWorldMap>(this));
    if (auto close = AliveOrNull(_closeButton))
        close->OnClicked.Unsubscribe(Engine::Action<>::Bind<&WorldMapViewPresenter::CloseWorldMap>(this));
}

// Swaps the camp's screens for the map. CloseWorldMap reverses the map view, camera, navigation,
// screens, open button and transitions, so a change to one of the two methods usually needs its
// counterpart in the other.
void WorldMapViewPresenter::OpenWorldMap() {
    WorldMapUseCases::SetShown(_worldMapView, true);
    SetActive(_worldMapCamera, true);
    if (auto navigation = Navigation()) navigation->Hide();
    if (auto screens = Screens()) screens->HideAll();
    WorldMapUseCases::SetShown(_openButton, false);
    // Asks the manager to set its points on every opening, not just the first.
    if (auto manager = AliveOrNull(_worldMapPointsManager)) manager->SetPoints();
    if (auto squad = AliveOrNull(_worldMapSquadView)) {
        squad->Show();
        // Closing the map hides the location card without calling its presenter's Close, so the
        // strip may still hold locked heroes from the last visit; this puts the player's squad
        // back.
        squad->ShowCurrentSquad();
    }
    // Exactly one of the two transition objects is left on: the "in" one after opening, the "out"
    // one after closing.
    SetActive(_cameraInTransition, true);
    SetActive(_cameraOutTransition, false);
}

void WorldMapViewPresenter::CloseWorldMap() {
    WorldMapUseCases::SetShown(_worldMapView, false);
    // The card may still be open when the map closes, so it is hidden here too; opening the map
    // does not bring it back, only selecting a point does.
    WorldMapUseCases::SetShown(_mapLocationView, false);
    SetActive(_worldMapCamera, false);
    if (auto navigation = Navigation()) navigation->Show();
    if (auto screens = Screens()) screens->ShowAll();
    WorldMapUseCases::SetShown(_openButton, true);
    SetActive(_cameraInTransition, false);
    SetActive(_cameraOutTransition, true);
}

// This pair changes whether the button is shown, while ActivateCloseButton and
// DeactivateCloseButton call the button itself and leave SetShown out of it.
void WorldMapViewPresenter::HideCloseButton() { WorldMapUseCases::SetShown(_closeButton, false); }
void WorldMapViewPresenter::ShowCloseButton() { WorldMapUseCases::SetShown(_closeButton, true); }

void WorldMapViewPresenter::ActivateCloseButton() {
    if (auto close = AliveOrNull(_closeButton)) close->Activate();
}

void WorldMapViewPresenter::DeactivateCloseButton() {
    if (auto close = AliveOrNull(_closeButton)) close->Deactivate();
}

// Has to run before OnStartGame, which subscribes to the open and close buttons set here.
void WorldMapViewPresenter::Wire(const Parts& parts) {
    _worldMapView = parts.MapView;
    _worldMapPointsManager = parts.PointsManager;
    _openButton = parts.OpenButton;
    _closeButton = parts.CloseButton;
    _inventoryButton = parts.InventoryButton;
    _worldMapCamera = parts.WorldMapCamera;
    _cameraInTransition = parts.CameraInTransition;
    _cameraOutTransition = parts.CameraOutTransition;
    _worldMapSquadView = parts.SquadView;
    _mapLocationView = parts.LocationView;
}

// ---------------------------------------------------------------- module

void WorldMapModule::Install(Corvel::Contexts::IContext& context) {
    // Registers the module under its own type; shared_from_this shares the existing ownership, so
    // the module must already be held by a shared_ptr when Install runs.
    CampContextAPI::AddWorldMapModule(context, std::dynamic_pointer_cast<WorldMapModule>(shared_from_this()));
}

// The four presenters are used without a check and must be set beforehand. Starting also hides the
// map and the location card, so the game begins with both closed.
void WorldMapModule::OnStartGame() {
    // The transfer presenter works with the other two, so it receives them before its own start.
    _mapTransferViewPresenter->Construct(_locationViewPresenter, _mapViewPresenter);
    _mapViewPresenter->OnStartGame();
    _locationViewPresenter->OnStartGame();
    _mapTransferViewPresenter->OnStartGame();
    _squadViewPresenter->OnStartGame();
}

// Runs in the same order as the start. The map, location and squad presenters can finish twice
// without harm, so their destructors may repeat this call.
void WorldMapModule::OnFinishGame() {
    _mapViewPresenter->OnFinishGame();
    _locationViewPresenter->OnFinishGame();
    _mapTransferViewPresenter->OnFinishGame();
    _squadViewPresenter->OnFinishGame();
}

void WorldMapModule::LockSquadView() { _squadViewPresenter->LockSquadView(); }

// ---------------------------------------------------------------- moving the map

void WorldMapMovingController::Wire(const std::shared_ptr<Engine::Transform>& cameraPosition, const std::shared_ptr<Engine::Transform>& cameraZoom,
                                    const Settings& settings) {
    // Two separate transforms are used: dragging moves the first in world space, pinching moves
    // the second along its parent's z axis.
    _cameraPosition = cameraPosition;
    _cameraZoom = cameraZoom;
    _moveSpeed = settings.MoveSpeed;
    // The names run against the numbers: Update passes _maxZoom as the lower bound and _minZoom as
    // the upper one, so MaxZoom must not be greater than MinZoom. For X and Z the minimum is the
    // lower bound as usual.
    _minZoom = settings.MinZoom;
    _maxZoom = settings.MaxZoom;
    _minX = settings.MinX;
    _maxX = settings.MaxX;
    _minZ = settings.MinZ;
    _maxZ = settings.MaxZ;
}

// Reads the touches anew each frame: one finger drags the camera, two or more pinch.
// _onTouchPosition holds the finger's last place, with the zero vector meaning that no drag has
// begun.
void WorldMapMovingController::Update() {
    const auto& input = Engine::Input::InputSystem::Current();
    const int touches = input.TouchCount();
    if (touches == 0) {
        _onTouchPosition = Engine::Vector2::Zero();
        return;
    }
    // One finger of a pinch was lifted. Forgetting the old place makes the drag start from the
    // remaining finger, so the camera does not jump.
    if (_isZooming && touches == 1) {
        _isZooming = false;
        _onTouchPosition = Engine::Vector2::Zero();
    } else if (!_isZooming && touches >= 2) {
        // A second finger turns the drag into a pinch, so the drag's last place is dropped.
        _onTouchPosition = Engine::Vector2::Zero();
    }

    if (touches == 1) {
        auto camera = AliveOrNull(_cameraPosition);
        if (!camera) return;
        const Engine::Vector2 touch = input.GetTouch(0).position;
        // The first frame of a drag takes the finger's place as its start, which gives a zero
        // delta and no movement.
        if (_onTouchPosition == Engine::Vector2::Zero()) _onTouchPosition = touch;
        const Engine::Vector2 delta = touch - _onTouchPosition;
        Engine::Vector3 position = camera->Position();
        // The camera moves against the finger, and the screen's y drives the world's z. With a
        // speed of 0.01, a finger going 50 to the right lowers x by 0.5; the result is held
        // between _minX and _maxX. Height is left alone.
        position.x = std::clamp(position.x - delta.x * _moveSpeed, _minX, _maxX);
        position.z = std::clamp(position.z - delta.y * _moveSpeed, _minZ, _maxZ);
        camera->SetPosition(position);
        // Stored even when the camera is held at an edge, so each delta covers one frame and
        // turning back moves the camera at once.
        _onTouchPosition = touch;
        return;
    }

    auto zoom = AliveOrNull(_cameraZoom);
    if (!zoom) return;
    // Only the first two touches count; a third finger has no effect on the zoom.
    const Engine::Vector2 a = input.GetTouch(0).position;
    const Engine::Vector2 b = input.GetTouch(1).position;
    const float distance = (a - b).Magnitude();
    // Notes the finger distance and camera z at the start of the pinch. Later frames are measured
    // against these and not against the frame before, so small errors do not add up.
    if (!_isZooming) {
        _onZoomMagnitude = distance;
        _onZoomCameraPosition = zoom->LocalPosition().z;
        _isZooming = true;
    }
    // Fingers on one spot give no ratio; the zoom stays where it is.
    if (distance <= 0.0f) return;
    // The camera's z shrinks as the fingers spread. Starting at z 40 with fingers 100 apart, a
    // distance of 200 gives 40 * 100 / 200 = 20, and 50 gives 80, which limits of 10 for _maxZoom
    // and 60 for _minZoom cut to 60.
    const float z = std::clamp(_onZoomCameraPosition * _onZoomMagnitude / distance, _maxZoom, _minZoom);
    // Sets the local x and y to zero as well, so any sideways offset of the zoom transform is lost
    // with the first pinch.
    zoom->SetLocalPosition({0.0f, 0.0f, z});
}

// ---------------------------------------------------------------- touch button

void JustTouchButton::OnPointerDown(const Engine::UI::PointerEventData&) { _isPressed = true; }

void JustTouchButton::OnPointerUp(const Engine::UI::PointerEventData&) {
    // A release counts only after a press on this component, and one press gives at most one
    // event.
    if (!_isPressed) return;
    // Cleared before the event, so a listener that causes another release does not fire it again.
    _isPressed = false;
    _touch.Invoke();
}

// ---------------------------------------------------------------- registration

void WorldMapPointView::Register(Engine::TypeBuilder<WorldMapPointView> type) {
    // The quoted names are separate from the member names: renaming a member leaves them as they
    // are, and changing a quoted name changes what the field is registered as.
    type.Base<Modules::BaseUI::SimpleButton>()
        .Field("locationTitle", &WorldMapPointView::_locationTitle)
        .Field("locationLevelText", &WorldMapPointView::_locationLevelText)
        .Field("heroesViews", &WorldMapPointView::_heroesViews)
        .Field("lockedHeroesComponent", &WorldMapPointView::_lockedHeroesComponent)
        .Field("missionIcon", &WorldMapPointView::_missionIcon);
}

void WorldMapLocationView::Register(Engine::TypeBuilder<WorldMapLocationView> type) {
    // The four texts are registered with a capital first letter, the buttons and the icon with a
    // small one; keep the spelling as it stands.
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("TitleText", &WorldMapLocationView::_titleText)
        .Field("DescriptionText", &WorldMapLocationView::_descriptionText)
        .Field("LevelValueText", &WorldMapLocationView::_levelValueText)
        .Field("DurationText", &WorldMapLocationView::_durationText)
        .Field("travelButton", &WorldMapLocationView::_travelButton)
        .Field("closeButton", &WorldMapLocationView::_closeButton)
        .Field("mapIcon", &WorldMapLocationView::_mapIcon);
}

void WorldMapLocationViewPresenter::Register(Engine::TypeBuilder<WorldMapLocationViewPresenter> type) {
    type.Field("pointsManager", &WorldMapLocationViewPresenter::_pointsManager)
        .Field("locationView", &WorldMapLocationViewPresenter::_locationView)
        .Field("squadView", &WorldMapLocationViewPresenter::_squadView);
}

void WorldMapSquadHeroView::Register(Engine::TypeBuilder<WorldMapSquadHeroView> type) {
    // Covers the same five parts as Wire, so a new part has to be added in both places.
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("healthBar", &WorldMapSquadHeroView::_healthBar)
        .Field("disableHeroComponent", &WorldMapSquadHeroView::_disableHeroComponent)
        .Field("emptyComponent", &WorldMapSquadHeroView::_emptyComponent)
        .Field("lockedObject", &WorldMapSquadHeroView::_lockedObject)
        .Field("icon", &WorldMapSquadHeroView::_icon);
}

void WorldMapSquadView::Register(Engine::TypeBuilder<WorldMapSquadView> type) {
    type.Base<Modules::BaseUI::LockedUIView>().Field("heroViews", &WorldMapSquadView::_heroViews).Field("button", &WorldMapSquadView::_button);
}

void WorldMapSquadViewPresenter::Register(Engine::TypeBuilder<WorldMapSquadViewPresenter> type) {
    type.Field("squadView", &WorldMapSquadViewPresenter::_squadView);
}

void WorldMapViewPresenter::Register(Engine::TypeBuilder<WorldMapViewPresenter> type) {
    type.Field("worldMapView", &WorldMapViewPresenter::_worldMapView)
        .Field("worldMapPointsManager", &WorldMapViewPresenter::_worldMapPointsManager)
        .Field("openButton", &WorldMapViewPresenter::_openButton)
        .Field("closeButton", &WorldMapViewPresenter::_closeButton)
        .Field("inventoryButton", &WorldMapViewPresenter::_inventoryButton)
        .Field("worldMapCamera", &WorldMapViewPresenter::_worldMapCamera)
        .Field("worldMapSquadView", &WorldMapViewPresenter::_worldMapSquadView)
        .Field("mapLocationView", &WorldMapViewPresenter::_mapLocationView)
        .Field("cameraInTransition", &WorldMapViewPresenter::_cameraInTransition)
        .Field("cameraOutTransition", &WorldMapViewPresenter::_cameraOutTransition);
}

void WorldMapModule::Register(Engine::TypeBuilder<WorldMapModule> type) {
    // These four fields are the presenters that OnStartGame and OnFinishGame use without a check.
    type.Field("mapViewPresenter", &WorldMapModule::_mapViewPresenter)
        .Field("locationViewPresenter", &WorldMapModule::_locationViewPresenter)
        .Field("mapTransferViewPresenter", &WorldMapModule::_mapTransferViewPresenter)
        .Field("squadViewPresenter", &WorldMapModule::_squadViewPresenter);
}

void WorldMapMovingController::Register(Engine::TypeBuilder<WorldMapMovingController> type) {
    // The limits come in as plain values and are not put in order here; std::clamp in Update needs
    // maxZoom no greater than minZoom, and minX and minZ no greater than maxX and maxZ.
    type.Field("cameraPosition", &WorldMapMovingController::_cameraPosition)
        .Field("cameraZoom", &WorldMapMovingController::_cameraZoom)
        .Field("moveSpeed", &WorldMapMovingController::_moveSpeed)
        .Field("minZoom", &WorldMapMovingController::_minZoom)
        .Field("maxZoom", &WorldMapMovingController::_maxZoom)
        .Field("minX", &WorldMapMovingController::_minX)
        .Field("maxX", &WorldMapMovingController::_maxX)
        .Field("minZ", &WorldMapMovingController::_minZ)
        .Field("maxZ", &WorldMapMovingController::_maxZ);
}

void JustTouchButton::Register(Engine::TypeBuilder<JustTouchButton> type) { type.Field("touch", &JustTouchButton::_touch); }

namespace {
// These constants exist for their constructors, which register the types while the program's
// static objects are set up; no other code here refers to them by name.
const Engine::TypeRegistration<WorldMapPointConfigService> s_service{"Game::Meta::WorldMapPointConfigService"};
const Engine::TypeRegistration<WorldMapView> s_view{"Game::Meta::WorldMapView"};
const Engine::TypeRegistration<WorldMapPointObject> s_point{"Game::Meta::WorldMapPointObject"};
const Engine::TypeRegistration<WorldMapPointView> s_marker{"Game::Meta::WorldMapPointView"};
const Engine::TypeRegistration<WorldMapLocationView> s_location{"Game::Meta::WorldMapLocationView"};
const Engine::TypeRegistration<WorldMapLocationViewPresenter> s_locationPresenter{"Game::Meta::WorldMapLocationViewPresenter"};
const Engine::TypeRegistration<WorldMapSquadHeroView> s_squadHero{"Game::Meta::WorldMapSquadHeroView"};
const Engine::TypeRegistration<WorldMapSquadView> s_squad{"Game::Meta::WorldMapSquadView"};
const Engine::TypeRegistration<WorldMapSquadViewPresenter> s_squadPresenter{"Game::Meta::WorldMapSquadViewPresenter"};
const Engine::TypeRegistration<WorldMapViewPresenter> s_mapPresenter{"Game::Meta::WorldMapViewPresenter"};
const Engine::TypeRegistration<WorldMapModule> s_module{"Game::Meta::WorldMapModule"};
const Engine::TypeRegistration<WorldMapMovingController> s_moving{"Game::Meta::WorldMapMovingController"};
const Engine::TypeRegistration<JustTouchButton> s_touch{"Game::Meta::JustTouchButton"};
// The comma operator runs both Add calls and then yields true, which lets them run while a
// constant is initialised. The two names are plain text and do not follow a rename of the methods.
const bool s_calls = (Engine::UI::UICalls::Add<&WorldMapPointObject::SelectPoint>("SelectPoint"),
                      Engine::UI::UICalls::Add<&WorldMapModule::LockSquadView>("LockSquadView"), true);
} // namespace

} // namespace Game::Meta
