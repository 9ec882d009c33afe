/*
 * Runs the main menu from start to teardown, together with its version label. Start launches a
 * routine that waits for the settings to initialise, starts the child views, waits a delay, then
 * shows the menu and hides the logo. The start button's label and its action both depend on the
 * fields that ReadSave fills; SetupStartButton refreshes them on start, when the menu is shown and
 * on a language change. Button and view events are tied to enable and disable, the language event
 * to start and finish.
 */
#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/App/AppContext.h"
#include "Game/App/GameInfoSaveData.h"
#include "Game/App/GameVersion.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/MainMenuPresenter.h"
#include "Game/App/VersionView.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace App {

namespace {
using Listener = Engine::Action<>;
using LanguageListener = Engine::Action<const std::string&>;
} // namespace

// --- VersionView

void VersionView::SetText() {
    if (auto text = _versionText.lock())
        text->SetText(Engine::Localization::Instance().Format("UI.Version_Format", GameVersion::GetVersion()));
}

// A repeated call sets the text again, but the flag lets only one language subscription through.
void VersionView::OnStartGame() {
    SetText();
    if (_following) return;
    _following = true;
    Engine::Localization::Instance().OnLanguageChanged.Subscribe(LanguageListener::Bind<&VersionView::OnLanguageChanged>(this));
}

// Can be reached twice, from the presenter's finish and from OnDestroy; the flag turns the second
// call into a no-op.
void VersionView::OnFinishGame() {
    if (!_following) return;
    _following = false;
    Engine::Localization::Instance().OnLanguageChanged.Unsubscribe(LanguageListener::Bind<&VersionView::OnLanguageChanged>(this));
}

// A view destroyed without its finish step leaves nothing subscribed.
void VersionView::OnDestroy() { OnFinishGame(); }

// The language passed in is not needed, because SetText asks Localization for the format again.
void VersionView::OnLanguageChanged(const std::string&) { SetText(); }

void VersionView::Register(Engine::TypeBuilder<VersionView> type) { type.Field("versionText", &VersionView::_versionText); }

static const Engine::TypeRegistration<VersionView> s_version{"App::VersionView"};

// --- MainMenuPresenter

void MainMenuPresenter::Start() { StartRoutine(StartMenu()); }

// The settings' initialisation is awaited before OnStartGame starts them. Each view is locked only
// at the point of use, since it may have gone during a wait.
Engine::Routine MainMenuPresenter::StartMenu() {
    if (auto settings = _settingsView.lock()) co_await settings->OnInitGame();
    OnStartGame();
    co_await Engine::WaitForSeconds(_showMainMenuUIDelay);
    if (auto menu = _mainMenuView.lock()) menu->Show();
    // If this reference holds a LogoView, its override also starts the camera noise ramp.
    if (auto logo = _logoView.lock()) logo->Hide();
}

void MainMenuPresenter::OnStartGame() {
    // Read by OnFinishGame: a presenter destroyed while the settings still initialise must not
    // finish views it never started.
    _started = true;
    if (auto settings = _settingsView.lock()) settings->OnStartGame();
    if (auto version = _versionView.lock()) version->OnStartGame();
    SetupStartButton();
    if (!_followingLanguage) {
        _followingLanguage = true;
        Engine::Localization::Instance().OnLanguageChanged.Subscribe(
            LanguageListener::Bind<&MainMenuPresenter::OnLanguageChanged>(this));
    }
}

void MainMenuPresenter::OnFinishGame() {
    if (_started) {
        if (auto settings = _settingsView.lock()) settings->OnFinishGame();
        if (auto version = _versionView.lock()) version->OnFinishGame();
    }
    // Cleared on the way out, so a second finish does not unsubscribe again and a later start
    // could subscribe anew.
    if (_followingLanguage) {
        _followingLanguage = false;
        Engine::Localization::Instance().OnLanguageChanged.Unsubscribe(
            LanguageListener::Bind<&MainMenuPresenter::OnLanguageChanged>(this));
    }
}

void MainMenuPresenter::OnDestroy() { OnFinishGame(); }

void MainMenuPresenter::OnLanguageChanged(const std::string&) { SetupStartButton(); }

// Reads the save before choosing the label, so the label follows progress saved since the last
// refresh and OnStartButtonClicked acts on the same fields the label came from.
void MainMenuPresenter::SetupStartButton() {
    ReadSave();
    if (auto button = _startButton.lock())
        button->SetText(Engine::Localization::Instance().GetText(_isGameStarted ? "UI.Continue" : "UI.Start"));
}

void MainMenuPresenter::ReadSave() {
    auto object = GameObject();
    Engine::Log::Info("Repository " + (object ? object->Name() : std::string()));
    std::shared_ptr<AppContext> context = AppContext::Instance();
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> manager;
    GameInfoSaveData data;
    // The tests run left to right and each relies on those before it: the context is dereferenced
    // only when it exists, the manager only when the lookup filled it.
    if (context && Corvel::Contexts::AppContextAPI::TryGetSaveLoadManager(*context, manager) && manager &&
        manager->GameRepository().TryGetData(data)) {
        _isGameStarted = data.IsGameStarted;
        _lastSceneIndex = data.SceneIndex;
        return;
    }
    // No context, no manager or no record all count as a game not started. The scene index keeps
    // its former value, which the start button ignores because it tests _isGameStarted first.
    _isGameStarted = false;
}

void MainMenuPresenter::OnStartButtonClicked() {
    // Comes before the load request, to keep a second press from asking for another load.
    if (auto button = _startButton.lock()) button->Deactivate();
    std::shared_ptr<AppContext> context = AppContext::Instance();
    std::shared_ptr<LoadSceneService> scenes;
    if (!context || !Corvel::Contexts::AppContextAPI::TryGetLoadSceneService(*context, scenes) || !scenes) {
        Game::P::LogError("There is no scene service in the app context: the game cannot start.");
    } else if (_isGameStarted && _lastSceneIndex != FIRST_GAME_SCENE_INDEX && _lastSceneIndex != -1) {
        // A started game whose saved index is 9 goes to the camp. Index 6 (the first game scene)
        // and -1 (the field's initial value) fall through to LoadNextTask, as does a game not
        // started.
        scenes->LoadCampHub();
    } else {
        scenes->LoadNextTask();
    }
    if (auto menu = _mainMenuView.lock()) menu->Hide();
    if (auto camera = _startGameCamera.lock()) camera->SetActive(true);
}

void MainMenuPresenter::OnSettingsButtonClicked() {
    if (auto menu = _mainMenuView.lock()) menu->Hide();
    if (auto settings = _settingsView.lock()) settings->Show();
}

void MainMenuPresenter::OnSettingsClosed() {
    if (auto menu = _mainMenuView.lock()) menu->Show();
    if (auto settings = _settingsView.lock()) settings->Hide();
}

// Every reference is optional: a missing button or view is passed over and its _subscribed pointer
// stays empty, so OnDisable skips it too.
void MainMenuPresenter::OnEnable() {
    if (auto button = _startButton.lock()) {
        button->OnClicked.Subscribe(Listener::Bind<&MainMenuPresenter::OnStartButtonClicked>(this));
        _subscribedStart = button;
    }
    if (auto button = _settingsButton.lock()) {
        button->OnClicked.Subscribe(Listener::Bind<&MainMenuPresenter::OnSettingsButtonClicked>(this));
        _subscribedSettings = button;
    }
    if (auto settings = _settingsView.lock()) {
        settings->OnCloseClicked.Subscribe(Listener::Bind<&MainMenuPresenter::OnSettingsClosed>(this));
        _subscribedSettingsView = settings;
    }
    if (auto menu = _mainMenuView.lock()) {
        // Ties the label to the menu's OnShow, which covers the return from the settings as well
        // as the first show.
        menu->OnShow.Subscribe(Listener::Bind<&MainMenuPresenter::SetupStartButton>(this));
        _subscribedMenuView = menu;
    }
}

// Unsubscribing rebuilds the action instead of keeping a handle, so each Bind here must name the
// same method and object as its twin in OnEnable.
void MainMenuPresenter::OnDisable() {
    if (auto button = _subscribedStart.lock())
        button->OnClicked.Unsubscribe(Listener::Bind<&MainMenuPresenter::OnStartButtonClicked>(this));
    if (auto button = _subscribedSettings.lock())
        button->OnClicked.Unsubscribe(Listener::Bind<&MainMenuPresenter::OnSettingsButtonClicked>(this));
    if (auto settings = _subscribedSettingsView.lock())
        settings->OnCloseClicked.Unsubscribe(Listener::Bind<&MainMenuPresenter::OnSettingsClosed>(this));
    if (auto menu = _subscribedMenuView.lock())
        menu->OnShow.Unsubscribe(Listener::Bind<&MainMenuPresenter::SetupStartButton>(this));
    // Emptied so that another disable without an enable in between finds nothing to undo.
    _subscribedStart.reset();
    _subscribedSettings.reset();
    _subscribedSettingsView.reset();
    _subscribedMenuView.reset();
}

void MainMenuPresenter::Register(Engine::TypeBuilder<MainMenuPresenter> type) {
    type.Field("startButton", &MainMenuPresenter::_startButton)
        .Field("startGameCamera", &MainMenuPresenter::_startGameCamera)
        .Field("settingsButton", &MainMenuPresenter::_settingsButton)
        .Field("showMainMenuUIDelay", &MainMenuPresenter::_showMainMenuUIDelay)
        .Field("mainMenuView", &MainMenuPresenter::_mainMenuView)
        .Field("logoView", &MainMenuPresenter::_logoView)
        .Field("settingsView", &MainMenuPresenter::_settingsView)
        .Field("versionView", &MainMenuPresenter::_versionView);
}

static const Engine::TypeRegistration<MainMenuPresenter> s_presenter{"App::MainMenuPresenter"};

} // namespace App
