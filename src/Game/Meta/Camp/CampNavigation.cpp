/*
 * Runs the camp's HUD and its screen navigation. On Awake the navigation view builds one presenter
 * per dictionary entry; a click on an entry's button comes back through its presenter to
 * OpenScreen, and a click on a screen's close button closes everything. Opening and closing both
 * go through HideAllAction, which also brings the game screens back, so OpenScreen hides those
 * again as its last step. OnAllClosed tells listeners about a full close, not about a switch
 * between screens.
 */
#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingUpgradePresenter.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingUpgradeView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampHudViewPresenter.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Camp/CampScreenPresenter.h"
#include "Game/Meta/Camp/CampScreenView.h"
#include "Game/Meta/Camp/ScreenTypeButtonDictionary.h"
#include "Game/Meta/Camp/UI/CampEnumNames.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;
using Modules::BaseUI::AliveOrNull;

namespace {

// Does nothing when there is no game context or it has no UI service, so the navigation also works
// in a scene without game screens.
void SetGameScreensShown(bool shown) {
    auto scene = Core::Player::GameContext::Instance();
    std::shared_ptr<Gameplay::UIService> service;
    if (!scene || !GameContextAPI::TryGetUIService(*scene, service) || !service) return;
    shown ? service->ShowAll() : service->HideAll();
}

} // namespace

// ---- HUD

CampHudView::CampHudView() : _campHudViewPresenter(std::make_shared<Meta::CampHudViewPresenter>(*this)) {}

CampHudView::~CampHudView() = default;

void CampHudView::Init(Corvel::Contexts::IContext& context) {
    _campHudViewPresenter->Init(context);
    // The view is locked here once, so it must be set by now; otherwise the presenter is built
    // with null.
    _campBuildingsUpgradePresenter = std::make_shared<CampBuildingUpgradePresenter>(_campBuildingUpgradeView.lock());
    _campBuildingsUpgradePresenter->Init();
}

void CampHudView::OnStartGame() {
    _campHudViewPresenter->OnStartGame();
    // The upgrade presenter exists only after Init, hence the check; the HUD presenter dates from
    // the constructor.
    if (_campBuildingsUpgradePresenter) _campBuildingsUpgradePresenter->OnStartGame();
}

void CampHudView::OnFinishGame() {
    _campHudViewPresenter->OnFinishGame();
    if (_campBuildingsUpgradePresenter) _campBuildingsUpgradePresenter->OnFinishGame();
}

void CampHudView::Show() {
    for (const auto& view : _uiViews)
        if (auto alive = AliveOrNull(view)) alive->Show();
}

void CampHudView::Hide() {
    for (const auto& view : _uiViews)
        if (auto alive = AliveOrNull(view)) alive->Hide();
}

// The strings are the keys scene data uses, so renaming one cuts off existing data. The world-map
// button has no setter and is filled only through its key.
void CampHudView::Register(Engine::TypeBuilder<CampHudView> type) {
    type.Base<Gameplay::ScreenView>()
        .Field("uiViews", &CampHudView::_uiViews)
        .Field("openWorldMapButton", &CampHudView::_openWorldMapButton)
        .Field("buildingButtons", &CampHudView::_buildingButtons)
        .Field("campBuildingUpgradeView", &CampHudView::_campBuildingUpgradeView)
        .Field("navigationView", &CampHudView::_navigationView);
}

// ---- navigation

void CampNavigationView::Awake() {
    // Dropping the old presenters runs their destructors, which unsubscribe, so a second Awake
    // does not make one click count twice.
    _campScreenPresenters.clear();
    for (const auto& [type, data] : _campScreenDictionary) {
        // The presenter keeps a plain pointer to this view, which holds as long as the view owns
        // it. Entries put in by SetScreens after Awake get no presenter, so their buttons stay
        // unconnected.
        auto presenter = std::make_shared<CampScreenPresenter>(*this, data.OpenButton.lock(), data.CampScreenView.lock(), type);
        _campScreenPresenters.push_back(presenter);
        presenter->OnEnable();
    }
    // The camp begins with every screen closed, whatever the scene data left showing, and
    // listeners hear of it.
    HideAllAction();
    OnAllClosed.Invoke();
}

// With screen A open, a call for B hides A, unselects both buttons and shows the game screens,
// then shows B, selects its button and hides the game screens.
void CampNavigationView::OpenScreen(CampScreenType screenType) {
    HideAllAction();
    const auto found = _campScreenDictionary.find(screenType);
    if (found == _campScreenDictionary.end()) {
        // By now the old screen is closed and the game screens are back, and they stay so;
        // OnAllClosed is not raised.
        Game::P::LogWarning(fmt::format("View {0} is not register", Name(screenType)));
        return;
    }
    if (auto screen = AliveOrNull(found->second.CampScreenView)) screen->Show();
    if (auto button = AliveOrNull(found->second.OpenButton)) button->Select();
    // Has to come after HideAllAction, which has just shown the game screens.
    SetGameScreensShown(false);
}

// The reference points into the dictionary, so do not keep it across SetScreens.
const CampNavigationData& CampNavigationView::GetNavigationData(CampScreenType screenType) const {
    const auto found = _campScreenDictionary.find(screenType);
    if (found == _campScreenDictionary.end())
        throw Engine::KeyNotFoundException(fmt::format("The camp navigation has no screen {0}.", Name(screenType)));
    return found->second;
}

// Raises the event even when no screen was open.
void CampNavigationView::HideAll() {
    HideAllAction();
    OnAllClosed.Invoke();
}

// The silent half of HideAll: OpenScreen uses it so that a switch does not look like a full close.
// Only screens now shown are told to hide, but every living button is unselected.
void CampNavigationView::HideAllAction() {
    for (const auto& [type, data] : _campScreenDictionary) {
        if (auto screen = AliveOrNull(data.CampScreenView))
            if (screen->IsShow()) screen->Hide();
        if (auto button = AliveOrNull(data.OpenButton)) button->UnSelect();
    }
    SetGameScreensShown(true);
}

// Switches all buttons off, then the listed ones on: with screens A, B and C and the list {B},
// only B ends up active. An empty list leaves all off, and listed types without an entry are
// ignored.
void CampNavigationView::DeactivateAllExcept(const std::vector<CampScreenType>& screenTypes) {
    DeactivateAll();
    for (const auto& [type, data] : _campScreenDictionary)
        if (std::find(screenTypes.begin(), screenTypes.end(), type) != screenTypes.end())
            if (auto button = AliveOrNull(data.OpenButton)) button->Activate();
}

// Touches the buttons only; an open screen stays open, and OpenScreen does not check whether a
// button is active.
void CampNavigationView::DeactivateAll() {
    for (const auto& [type, data] : _campScreenDictionary)
        if (auto button = AliveOrNull(data.OpenButton)) button->Deactivate();
}

void CampNavigationView::ActivateAllButtons() {
    for (const auto& [type, data] : _campScreenDictionary)
        if (auto button = AliveOrNull(data.OpenButton)) button->Activate();
}

void CampNavigationView::Register(Engine::TypeBuilder<CampNavigationView> type) {
    type.Base<Modules::BaseUI::BaseUIView>().Field("campScreenDictionary", &CampNavigationView::_campScreenDictionary);
}

CampScreenPresenter::CampScreenPresenter(CampNavigationView& navigationView,
                                         const std::shared_ptr<Modules::BaseUI::SelectableButton>& openButton,
                                         const std::shared_ptr<CampScreenView>& screenView, CampScreenType screenType)
    : _campNavigationView(&navigationView), _openButton(openButton), _campScreenView(screenView), _campScreenType(screenType) {}

// The subscriptions carry a plain pointer to this presenter, and the buttons may outlive it, so
// they must be removed here.
CampScreenPresenter::~CampScreenPresenter() { OnDisable(); }

void CampScreenPresenter::OnEnable() {
    // Removes earlier subscriptions first, so enabling twice still gives one call per click.
    OnDisable();
    if (auto button = AliveOrNull(_openButton))
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&CampScreenPresenter::OnClicked>(this));
    if (auto screen = AliveOrNull(_campScreenView))
        if (auto close = screen->CloseButton()) {
            close->OnClicked.Subscribe(Engine::Action<>::Bind<&CampScreenPresenter::OnCloseButtonClicked>(this));
            // Remembers the exact button subscribed to, since SetCloseButton may give the screen
            // another one before OnDisable.
            _boundClose = close;
        }
    // Set even if a button was missing; OnDisable checks each one again.
    _bound = true;
}

void CampScreenPresenter::OnDisable() {
    if (!_bound) return;
    _bound = false;
    // Bind with the same method and object must match the action given to Subscribe, so change
    // both places together.
    if (auto button = AliveOrNull(_openButton))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampScreenPresenter::OnClicked>(this));
    if (auto close = AliveOrNull(_boundClose))
        close->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampScreenPresenter::OnCloseButtonClicked>(this));
    _boundClose.reset();
}

// Clicking the button of the screen already open hides it and shows it again.
void CampScreenPresenter::OnClicked() { _campNavigationView->OpenScreen(_campScreenType); }

// Takes the same two steps as HideAll, so listeners cannot tell the two apart.
void CampScreenPresenter::OnCloseButtonClicked() {
    _campNavigationView->HideAllAction();
    _campNavigationView->OnAllClosed.Invoke();
}

void CampScreenView::Register(Engine::TypeBuilder<CampScreenView> type) {
    type.Base<Modules::BaseUI::FadeScaleUIView>().Field("CloseButton", &CampScreenView::_closeButton);
}

static const Engine::TypeRegistration<CampHudView> s_hudView{"Game::Meta::CampHudView"};
static const Engine::TypeRegistration<CampNavigationView> s_navigationView{"Game::Meta::CampNavigationView"};
static const Engine::TypeRegistration<CampScreenView> s_screenView{"Game::Meta::CampScreenView"};
// The views above bring their own static Register; this plain struct has none, so its fields are
// listed in the lambda.
static const Engine::TypeRegistration<CampNavigationData> s_navigationData{"Game::Meta::CampNavigationData", [](auto type) {
    type.Field("CampScreenView", &CampNavigationData::CampScreenView).Field("OpenButton", &CampNavigationData::OpenButton);
}};
// The base dictionary is registered under its own name before the derived type that refers to it;
// statics in one file are initialised from top to bottom.
static const Engine::TypeRegistration<Utils::SerializedDictionary<CampScreenType, CampNavigationData>> s_screensBase{
    "Game::Utils::SerializedDictionary<Game::Meta::CampScreenType, Game::Meta::CampNavigationData>"};
static const Engine::TypeRegistration<CampScreenDictionary> s_screens{"Game::Meta::CampScreenDictionary", [](auto type) {
    type.template Base<Utils::SerializedDictionary<CampScreenType, CampNavigationData>>();
}};
static const Engine::TypeRegistration<Utils::SerializedDictionary<CampScreenType, std::weak_ptr<Modules::BaseUI::SelectableButton>>>
    s_screenButtonsBase{"Game::Utils::SerializedDictionary<Game::Meta::CampScreenType, std::weak_ptr<Modules::BaseUI::SelectableButton>>"};
static const Engine::TypeRegistration<ScreenTypeButtonDictionary> s_screenButtons{"Game::Meta::ScreenTypeButtonDictionary", [](auto type) {
    type.template Base<Utils::SerializedDictionary<CampScreenType, std::weak_ptr<Modules::BaseUI::SelectableButton>>>();
}};

} // namespace Game::Meta
