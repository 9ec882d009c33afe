/*
 * Fills the gameplay contexts with their services and systems, and starts and finishes a set of
 * scene listeners. GameContextInstaller does the main share: it registers its own services first
 * and then runs the nested installers for gun details, UI and enemies on the same context. The
 * smaller installers each add one or a few entries. GameListenerInstallers works later, when play
 * starts and ends, and sends each member through a guarded call. Each Register ties field names to
 * members, and the static objects after the methods announce the types to the engine by name.
 */
#include "Game/Gameplay/Player/System/GameContextInstaller.h"
#include "Game/Gameplay/Player/System/GameContextUIInstaller.h"
#include "Game/Gameplay/Player/System/GameLevelInstaller.h"
#include "Game/Gameplay/Player/System/GameListenerInstallers.h"
#include "Game/Gameplay/Player/System/HeroesInstaller.h"
#include "Game/Gameplay/Player/System/LoseViewInstaller.h"
#include "Game/Gameplay/Player/System/PlayerInfoInstaller.h"
#include "Game/Gameplay/Player/System/ReactiveEntityInstaller.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMeshSurface.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/App/AppUseCases.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/Input/PlayerWeaponInputController.h"
#include "Game/Gameplay/Player/Squad/HeroSwitchEffectsApplier.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/Squad/SwitchPlayerObserver.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/System/PlayerInfo.h"
#include "Game/Gameplay/Player/UI/LoseView.h"
#include "Game/Gameplay/Player/UI/LoseViewPresenter.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Gameplay/Player/Weapon/BloodDecalSpawner.h"
#include "Game/Gameplay/RegularMissions/MissionController.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/PostCombat/PostCombatSystem.h"
#include "Game/UI/BlurForImageUIView.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"

namespace Game::Gameplay {

using Corvel::Contexts::IContext;
using Corvel::Contexts::ISystem;
using GameContextAPI = Corvel::Contexts::GameContextAPI;

// GameContextInstaller

void GameContextInstaller::Install(IContext& context)
{
    GameContextAPI::AddGameConfigService(context, _configService);
    // Scene objects are held weakly and locked just for the call; one that is already gone arrives
    // as a null pointer.
    GameContextAPI::AddBloodDecalSpawner(context, _bloodDecalSpawner.lock());
    GameContextAPI::AddSquad(context, _squad.lock());
    // No field keeps these two systems: the pointers made here are handed straight to the context.
    context.AddSystem(std::make_shared<HeroSwitchEffectsApplier>());
    context.AddSystem(std::make_shared<SwitchPlayerObserver>());
    // Locked once, so the service entry and the system entry below are sure to get the same
    // pointer.
    auto heroesController = _heroesController.lock();
    Corvel::Contexts::HeroesContextAPI::AddHeroesController(context, heroesController);
    context.AddSystem(heroesController);
    GameContextAPI::AddPlayerSpawner(context, _playerSpawner.lock());
    GameContextAPI::AddCheckPointsController(context, _checkPointsController.lock());
    // Created anew on each Install, so player info is not carried over from an earlier context.
    GameContextAPI::AddPlayerInfo(context, std::make_shared<Core::PlayerInfo>());
    GameContextAPI::AddPostCombatSystem(context, _postCombatSystem);
    GameContextAPI::AddMissionController(context, _missionController.lock());
    GameContextAPI::AddAutoAimObjectsManager(context, _autoAimObjectsManager);
    auto campDialogs = std::make_shared<Meta::CampDialogsController>();
    // The config is set before the controller is registered, so whoever fetches the controller
    // from the context finds it already configured.
    campDialogs->AllCampDialogsConfig = _allCampDialogsConfig;
    GameContextAPI::AddCampDialogsController(context, campDialogs);
    // Added as a system only; unlike the heroes controller it gets no service entry here.
    context.AddSystem(_playerNoizeController);
    // A surface that is unset or no longer alive is replaced by one searched for in the scene. The
    // result goes back into the weak field, so the NavMeshSurface getter returns it too, but the
    // installer does not keep it alive. This comes before the nested installers run, so the
    // surface is registered by the time they work on the context.
    if (!Engine::IsAlive(_navMeshSurface.lock())) _navMeshSurface = Engine::FindObjectOfType<Engine::Nav::NavMeshSurface>();
    GameContextAPI::AddNavMeshSurface(context, _navMeshSurface.lock());
    // Unlike the services above, which are merely passed on, the nested installers are called
    // here, so an empty one has to be skipped.
    if (_gunDetailInstaller) _gunDetailInstaller->Install(context);
    if (_uiInstaller) _uiInstaller->Install(context);
    // The enemy installer plays two parts: it first puts its own services into the context and
    // then joins it as a system. Keep that order, so that it becomes a system with its services
    // already registered.
    if (_enemyServiceInstaller) {
        _enemyServiceInstaller->Install(context);
        context.AddSystem(_enemyServiceInstaller);
    }
}

void GameContextInstaller::Register(Engine::TypeBuilder<GameContextInstaller> type)
{
    // Each string is the field's name in the type data and is independent of the C++ member, so
    // renaming a member does not require touching the string. The three nested installers have no
    // setter; this table is the way to replace the default ones.
    type.Field("configService", &GameContextInstaller::_configService)
        .Field("bloodDecalSpawner", &GameContextInstaller::_bloodDecalSpawner)
        .Field("heroesController", &GameContextInstaller::_heroesController)
        .Field("squad", &GameContextInstaller::_squad)
        .Field("playerSpawner", &GameContextInstaller::_playerSpawner)
        .Field("checkPointsController", &GameContextInstaller::_checkPointsController)
        .Field("gunDetailInstaller", &GameContextInstaller::_gunDetailInstaller)
        .Field("uiInstaller", &GameContextInstaller::_uiInstaller)
        .Field("enemyServiceInstaller", &GameContextInstaller::_enemyServiceInstaller)
        .Field("playerNoizeController", &GameContextInstaller::_playerNoizeController)
        .Field("postCombatSystem", &GameContextInstaller::_postCombatSystem)
        .Field("missionController", &GameContextInstaller::_missionController)
        .Field("allCampDialogsConfig", &GameContextInstaller::_allCampDialogsConfig)
        .Field("navMeshSurface", &GameContextInstaller::_navMeshSurface)
        .Field("autoAimObjectsManager", &GameContextInstaller::_autoAimObjectsManager);
}

// GameContextUIInstaller

void GameContextUIInstaller::Install(IContext& context)
{
    auto uiService = std::make_shared<UIService>();
    // The screens are collected before the service is registered, so nobody can fetch it from the
    // context while it is still empty. Screens created after this call are not part of this
    // search.
    uiService->FindScreens();
    GameContextAPI::AddUIService(context, uiService);
    GameContextAPI::AddLoseViewPresenter(context, _loseViewPresenter);
    // The blur is held weakly, so it is null here if its view is gone, while the presenter above
    // is kept alive by this installer.
    GameContextAPI::AddGeneralBlur(context, _blur.lock());
}

void GameContextUIInstaller::Register(Engine::TypeBuilder<GameContextUIInstaller> type)
{
    type.Field("loseViewPresenter", &GameContextUIInstaller::_loseViewPresenter).Field("blur", &GameContextUIInstaller::_blur);
}

// HeroesInstaller, LoseViewInstaller

void HeroesInstaller::Install(IContext& context)
{
    // Fills the same service entry as GameContextInstaller does, but does not add the controller
    // as a system.
    Corvel::Contexts::HeroesContextAPI::AddHeroesController(context, _heroesController.lock());
}

void HeroesInstaller::Register(Engine::TypeBuilder<HeroesInstaller> type)
{
    type.Field("heroesController", &HeroesInstaller::_heroesController);
}

void LoseViewInstaller::Install(IContext& context) { GameContextAPI::AddLoseView(context, _loseView); }

void LoseViewInstaller::Register(Engine::TypeBuilder<LoseViewInstaller> type)
{
    type.Field("loseView", &LoseViewInstaller::_loseView);
}

// GameListenerInstallers

void GameListenerInstallers::Start(const Engine::ObjectPtr& member, std::string_view name)
{
    // The action stays empty when the member is null or is not a start listener, since the cast
    // gives null in both cases. SafeExecute is called all the same, so the name is still passed
    // on. The lambda holds its own shared pointer, which keeps the listener alive while the action
    // exists.
    Engine::Action<> start;
    if (auto listener = std::dynamic_pointer_cast<Modules::Gameplay::IGameStartListener>(member))
        start = [listener] { listener->OnStartGame(); };
    App::AppUseCases::SafeExecute(start, name);
}

void GameListenerInstallers::Finish(const Engine::ObjectPtr& member, std::string_view name)
{
    // Works like Start, but asks for the finish role: a member that was started is not finished
    // unless it has that interface as well.
    Engine::Action<> finish;
    if (auto listener = std::dynamic_pointer_cast<Modules::Gameplay::IGameFinishListener>(member))
        finish = [listener] { listener->OnFinishGame(); };
    App::AppUseCases::SafeExecute(finish, name);
}

void GameListenerInstallers::OnStartGame()
{
    // The controller is held weakly. If it is gone, lock gives null, the cast in Start gives null,
    // SafeExecute receives an empty action with this name, and the inventory presenter on the next
    // line is started as usual.
    Start(_checkPointsController.lock(), "_checkPointsController");
    Start(_playerInventoryViewPresenter, "_playerInventoryViewPresenter");
    Start(_heroUpgradeListener, "_heroUpgradeListener");
    Start(_gunDetailsApplier, "_gunDetailsApplier");
    Start(_squadHeroListener, "_squadHeroListener");
}

void GameListenerInstallers::OnFinishGame()
{
    // Finishing runs in the same order as starting, not in reverse, and covers three of the five
    // members: the hero upgrade listener and the gun details applier are only started.
    Finish(_checkPointsController.lock(), "_checkPointsController");
    Finish(_playerInventoryViewPresenter, "_playerInventoryViewPresenter");
    Finish(_squadHeroListener, "_squadHeroListener");
}

void GameListenerInstallers::Register(Engine::TypeBuilder<GameListenerInstallers> type)
{
    type.Field("checkPointsController", &GameListenerInstallers::_checkPointsController)
        .Field("playerInventoryViewPresenter", &GameListenerInstallers::_playerInventoryViewPresenter)
        .Field("heroUpgradeListener", &GameListenerInstallers::_heroUpgradeListener)
        .Field("gunDetailsApplier", &GameListenerInstallers::_gunDetailsApplier)
        .Field("squadHeroListener", &GameListenerInstallers::_squadHeroListener);
}

// These objects register their types when they are constructed, during static initialization. The
// string is spelled out by hand and includes the namespace, so moving or renaming a class does not
// change the registered name.
static const Engine::TypeRegistration<GameContextInstaller> s_gameContextInstaller{"Game::Gameplay::GameContextInstaller"};
static const Engine::TypeRegistration<GameContextUIInstaller> s_uiInstaller{"Game::Gameplay::GameContextUIInstaller"};
static const Engine::TypeRegistration<HeroesInstaller> s_heroesInstaller{"Game::Gameplay::HeroesInstaller"};
static const Engine::TypeRegistration<LoseViewInstaller> s_loseViewInstaller{"Game::Gameplay::LoseViewInstaller"};
static const Engine::TypeRegistration<GameListenerInstallers> s_listenerInstallers{"Game::Gameplay::GameListenerInstallers"};

} // namespace Game::Gameplay

namespace Game::Core {

using Corvel::Contexts::IContext;
using GameContextAPI = Corvel::Contexts::GameContextAPI;

void GameLevelInstaller::Install(IContext& context)
{
    // The handler is registered under its input role here and enters the context again as a system
    // below; both entries refer to the same object.
    GameContextAPI::SetPlayerInputHandler(context, _playerInputHandler);
    GameContextAPI::AddPlayerWeaponInputController(context, _playerWeaponInputController);
    // The cast is made at run time, so an object that does not implement ISystem still compiles
    // here and turns into a null pointer. The handler goes in before the weapon controller.
    context.AddSystem(std::dynamic_pointer_cast<Corvel::Contexts::ISystem>(_playerInputHandler));
    context.AddSystem(std::dynamic_pointer_cast<Corvel::Contexts::ISystem>(_playerWeaponInputController));
}

void GameLevelInstaller::Register(Engine::TypeBuilder<GameLevelInstaller> type)
{
    type.Field("playerInputHandler", &GameLevelInstaller::_playerInputHandler)
        .Field("playerWeaponInputController", &GameLevelInstaller::_playerWeaponInputController);
}

// Adds a single entry whose key and value both come from the fields, so one installer is needed
// for each entry.
void ReactiveEntityInstaller::Install(IContext& context) { context.AddValue(_key, _value); }

void ReactiveEntityInstaller::Register(Engine::TypeBuilder<ReactiveEntityInstaller> type)
{
    type.Field("key", &ReactiveEntityInstaller::_key).Field("value", &ReactiveEntityInstaller::_value);
}

// Fills the same entry as GameContextInstaller, with a new object of its own; a context given both
// installers receives AddPlayerInfo twice.
void PlayerInfoInstaller::Install(IContext& context) { GameContextAPI::AddPlayerInfo(context, std::make_shared<PlayerInfo>()); }

static const Engine::TypeRegistration<GameLevelInstaller> s_levelInstaller{"Game::Core::GameLevelInstaller"};
static const Engine::TypeRegistration<ReactiveEntityInstaller> s_reactiveEntityInstaller{"Game::Core::ReactiveEntityInstaller"};
static const Engine::TypeRegistration<PlayerInfoInstaller> s_playerInfoInstaller{"Game::Core::PlayerInfoInstaller"};
// A template has to be registered for each element type separately; this covers variables that
// hold an entity pointer, under the full spelling with its argument.
static const Engine::TypeRegistration<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>
    s_entityVariable{"Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>"};

} // namespace Game::Core
