/*
 * Drives a gameplay scene's game cycle from the engine's callbacks. Awake creates the loading
 * presenter, collects the cycle's listeners and prepares the contexts; Start then lets the
 * presenter either begin play at once or wait for the loading screen's continue button. The
 * presenter refers back to the bootstrapper and calls its StartGame, while OnDestroy takes the
 * presenter off the screen again. The small listeners after it act when the cycle starts.
 */
#include "Game/Gameplay/Player/System/GameBootstrapper.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/App/AppContext.h"
#include "Game/App/LoadingScreen.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Core/GameConstants.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/GameStartListeners.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace Game::Core {

using AppContextAPI = Corvel::Contexts::AppContextAPI;
using GameContextAPI = Corvel::Contexts::GameContextAPI;

// GameBootstrapper

GameBootstrapper::GameBootstrapper() = default;
GameBootstrapper::~GameBootstrapper() = default;

void GameBootstrapper::Awake()
{
    if (_isUseCustromFrameRate) Engine::Time::SetTargetFrameRate(_frameRate);
    // Created in Awake because Start uses it without a check.
    _gameLoadingPresenter = std::make_unique<GameLoadingPresenter>(*this);
    InitGame();
    // Without a custom rate the target follows the display. The cast drops the fraction: a refresh
    // rate of 59.94 gives a target of 59.
    if (!_isUseCustromFrameRate)
        Engine::Time::SetTargetFrameRate(static_cast<int>(Engine::Rendering::Screen::RefreshRateRatio().Value()));
}

void GameBootstrapper::InitGame()
{
    // Both flags are static and outlive the scene, so a value left by the previous scene has to be
    // cleared here.
    GameConstants::s_IsGodMode = false;
    PlayerInputManager::IsDesktop = false;

    // With the automatic mode on, the listeners are searched for and the configured list is
    // ignored. Either way they are subscribed before the contexts are installed.
    if (_useAutoCycleInstaller) {
        for (const auto& listener : Engine::FindObjectsOfType<Modules::Gameplay::GameCycleListener>(true))
            _gameCycle.AddListener(listener);
    } else {
        // The list holds weak references; listeners that are already gone are passed over.
        for (const auto& held : _gameCycleListeners)
            if (auto listener = held.lock()) _gameCycle.AddListener(listener);
    }

    if (auto context = _sceneContext.lock()) {
        // Scene data cannot point into the boot scene: a context without a configured parent
        // hangs under the app context, so the app's services resolve from the gameplay scene.
        // The context may have installed itself already in its own creation step.
        Corvel::Contexts::ContextPtr parent = context->InitialParent();
        if (!parent) parent = App::AppContext::Instance();
        // Three cases: a context not yet installed is installed under the parent, an installed one
        // without a parent only gets the parent attached, and an installed one that has a parent
        // is left alone. Without an app context the parent may be null, and Install then receives
        // null.
        if (!context->IsInstalled())
            context->Install(parent);
        else if (!context->Parent() && parent)
            context->SetParent(parent);
        // shared_from_this needs a shared pointer that already owns this object, so this step
        // could not move into the constructor.
        context->AddValue(GameContextAPI::GameBootstrapper, std::static_pointer_cast<GameBootstrapper>(shared_from_this()));
    }
    // The manual installers come last, when the scene context is installed and already holds the
    // bootstrapper.
    for (const auto& held : _installers)
        if (auto installer = held.lock()) installer->Install();
}

void GameBootstrapper::Start() { _gameLoadingPresenter->OnStart(); }

void GameBootstrapper::Update() { _gameCycle.Tick(Engine::Time::DeltaTime()); }
void GameBootstrapper::FixedUpdate() { _gameCycle.FixedTick(Engine::Time::DeltaTime()); }
void GameBootstrapper::LateUpdate() { _gameCycle.LateTick(Engine::Time::DeltaTime()); }

void GameBootstrapper::OnDestroy()
{
    // Covers a scene that closes without FinishGame having been called.
    _gameCycle.Finish();
    // The presenter exists only after Awake, hence the check.
    if (_gameLoadingPresenter) _gameLoadingPresenter->Release();
    ClearSaveLoaders();
}

void GameBootstrapper::ClearSaveLoaders()
{
    // The save manager belongs to the app context rather than to the scene, so its loaders would
    // stay registered after the scene is gone. Without an app context there is nothing to clear.
    auto app = App::AppContext::Instance();
    if (!app) return;
    Game::P::Log("Clear save loaders");
    if (auto manager = AppContextAPI::GetSaveLoadManager(*app)) manager->ClearLoaders();
}

void GameBootstrapper::StartGame()
{
    Game::P::Log("Start game");
    _gameCycle.Start();
    // Saved after the cycle has started, so changes made by the start listeners are included.
    App::SaveSystem::AppSaver::Save();
}

void GameBootstrapper::PauseGame()
{
    _gameCycle.Pause();
    Engine::Time::SetTimeScale(0.0f);
    Engine::Time::SetFixedDeltaTime(0.0f);
}

void GameBootstrapper::ResumeGame()
{
    _gameCycle.Resume();
    Engine::Time::SetTimeScale(1.0f);
    // A step of 0.02 s means 50 fixed steps per second of game time.
    Engine::Time::SetFixedDeltaTime(0.02f);
}

void GameBootstrapper::FinishGame() { _gameCycle.Finish(); }

void GameBootstrapper::InitInput() { PlayerInputManager::IsDesktop = false; }

void GameBootstrapper::Register(Engine::TypeBuilder<GameBootstrapper> type)
{
    type.Field("sceneContext", &GameBootstrapper::_sceneContext)
        .Field("installers", &GameBootstrapper::_installers)
        .Field("useAutoCycleInstaller", &GameBootstrapper::_useAutoCycleInstaller)
        .Field("gameCycleListeners", &GameBootstrapper::_gameCycleListeners)
        .Field("isUseCustromFrameRate", &GameBootstrapper::_isUseCustromFrameRate)
        .Field("frameRate", &GameBootstrapper::_frameRate);
}

// GameLoadingPresenter

Engine::Action<> GameLoadingPresenter::ContinueAction()
{
    // Subscribing and unsubscribing both build their action here, so the two calls name the same
    // method and object and the removal can match.
    return Engine::Action<>::Bind<&GameLoadingPresenter::OnContinueButtonClicked>(this);
}

void GameLoadingPresenter::OnStart()
{
    auto app = App::AppContext::Instance();
    // Without an app context there is no loading screen to wait for, so play starts at once.
    if (!app) {
        _gameBootstrapper.StartGame();
        return;
    }
    if (auto screen = AppContextAPI::GetLoadingScreen(*app)) screen->OnContinueButtonClicked.Subscribe(ContinueAction());
}

void GameLoadingPresenter::OnContinueButtonClicked() { _gameBootstrapper.StartGame(); }

void GameLoadingPresenter::Release()
{
    auto app = App::AppContext::Instance();
    if (!app) return;
    // The subscribed action points at this presenter, and the screen comes from the app context.
    // Left in place, it would call a destroyed object on a later click.
    if (auto screen = AppContextAPI::GetLoadingScreen(*app)) screen->OnContinueButtonClicked.Unsubscribe(ContinueAction());
}

// The other pieces of the scene root

void SceneContextManualInstaller::Install()
{
    // Passes no parent, unlike the bootstrapper's own install of its scene context.
    if (auto context = _sceneContext.lock()) context->Install();
}

void MovementSceneStarter::OnStartGame()
{
    Game::P::Log("On start game = MovementSceneStarter");
    auto context = Player::GameContext::Instance();
    if (!context) return;
    // Activates input at the start of play; without a game context or a handler the listener does
    // nothing.
    if (auto handler = GameContextAPI::GetPlayerInputHandler(*context)) handler->Activate();
}

// As a cycle listener this saves during the start, before the save that StartGame makes
// afterwards.
void SaveGameListener::OnStartGame() { App::SaveSystem::AppSaver::Save(); }

static const Engine::TypeRegistration<GameBootstrapper> s_bootstrapper{"Game::Core::GameBootstrapper"};
static const Engine::TypeRegistration<Player::GameContext> s_gameContext{"Game::Core::Player::GameContext"};
static const Engine::TypeRegistration<SceneContextManualInstaller> s_manualInstaller{"Game::Core::SceneContextManualInstaller"};
static const Engine::TypeRegistration<GameQuestManagerStarter> s_questStarter{"Game::Core::GameQuestManagerStarter"};
static const Engine::TypeRegistration<MovementSceneStarter> s_movementStarter{"Game::Core::MovementSceneStarter"};
static const Engine::TypeRegistration<SaveGameListener> s_saveListener{"Game::Core::SaveGameListener"};

} // namespace Game::Core
