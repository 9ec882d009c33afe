/*
 * Switches the player's input, HUD, weapon, model and enemies on and off, and runs the starters
 * that set these up when a game starts. The PlayerControl functions are static and keep no state:
 * each call fetches the current GameContext, takes the service or player entity from it and acts
 * on that. EnableControl and DisableControl combine the smaller operations with the HUD, quest
 * tracker and scene controls. The starters call the same functions, so where several run, the last
 * call on a service decides its state.
 */
#include "Game/GameEngine/PlayerControl.h"
#include "Game/GameEngine/PlayerService.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Physics/CharacterController.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveController.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/GameStarters.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/Player/UI/LoseView.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Game/Utils/P.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"

namespace Game::GameEngine {

using Corvel::Contexts::GameContextAPI;
using Corvel::Entities::IEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;

namespace {

// The player entity held by the context, null when the context, its player slot or the slot's
// value is missing. Unlike PlayerService::GetPlayer it doesn't ask the squad for the active hero,
// so the operations below act on this entity in missions too.
std::shared_ptr<IEntity> Player()
{
    auto context = Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    auto player = GameContextAPI::GetPlayer(*context);
    return player ? player->Value() : nullptr;
}

std::shared_ptr<Core::IInputHandler> InputHandler()
{
    auto context = Core::Player::GameContext::Instance();
    return context ? GameContextAPI::GetPlayerInputHandler(*context) : nullptr;
}

// Switches the transform's whole object, and with it whatever hangs below; a null transform is
// accepted, so callers pass an entity's part unchecked.
void SetTransformActive(const std::shared_ptr<Engine::Transform>& transform, bool active)
{
    if (transform && transform->GameObject()) transform->GameObject()->SetActive(active);
}

std::shared_ptr<Gameplay::HudView> Hud()
{
    auto context = Core::Player::GameContext::Instance();
    return context ? GameContextAPI::GetHudView(*context) : nullptr;
}

// The camp navigation (only where a camp context exists) and interaction.
void SetSceneControls(bool enabled)
{
    if (auto camp = Meta::CampContext::Instance())
        if (auto navigation = Corvel::Contexts::CampContextAPI::GetCampNavigationView(*camp); navigation && navigation->GameObject())
            navigation->GameObject()->SetActive(enabled);
    // Runs outside the camp check, so interaction is switched in missions as well.
    InteractiveController::SetCanInteractive(enabled);
}

} // namespace

// Outside the camp the result follows the squad, so it changes when another hero becomes active;
// ask again rather than keep it. It is null when there is no context, squad or active hero.
std::shared_ptr<IEntity> PlayerService::GetPlayer()
{
    auto context = Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    if (!App::LoadSceneService::IsCampScene()) {
        auto squad = GameContextAPI::GetSquad(*context);
        auto active = squad ? squad->GetActiveHero() : nullptr;
        return active ? active->Hero : nullptr;
    }
    // The context's player is handed out only as a SceneEntity; player starts null for the case
    // where the cast doesn't fill it.
    std::shared_ptr<Corvel::Entities::SceneEntity> player;
    Corvel::Entities::SceneEntity::Cast(Player(), player);
    return player;
}

// Nothing counts the calls: after two DisableControl calls a single EnableControl already runs
// every enabling step. It also unlocks the whole HUD, although DisableControl only hides it.
void PlayerControl::EnableControl()
{
    ResumePlayerInput();
    if (auto hud = Hud()) {
        hud->UnlockAll();
        hud->ShowAll();
    }
    if (auto context = Core::Player::GameContext::Instance())
        if (auto tracker = GameContextAPI::GetQuestTrackerView(*context)) tracker->Show();
    UnpauseEnemies();
    SetSceneControls(true);
}

// Leaves the weapon and the player model as they are; those have their own pairs of functions.
void PlayerControl::DisableControl()
{
    StopPlayerInput();
    if (auto hud = Hud()) hud->HideAll();
    if (auto context = Core::Player::GameContext::Instance())
        if (auto tracker = GameContextAPI::GetQuestTrackerView(*context)) tracker->Hide();
    PauseEnemies();
    SetSceneControls(false);
}

void PlayerControl::PauseEnemies()
{
    auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    if (auto enemies = GameContextAPI::GetEnemyService(*context)) enemies->PauseAllEnemies();
}

void PlayerControl::UnpauseEnemies()
{
    auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    if (auto enemies = GameContextAPI::GetEnemyService(*context)) enemies->UnpauseAllEnemies();
}

void PlayerControl::ResumePlayerInput()
{
    if (auto handler = InputHandler()) handler->Activate();
}

void PlayerControl::StopPlayerInput()
{
    if (auto handler = InputHandler()) handler->Deactivate();
    // With input off nothing may clear the running flag of a player stopped in mid-run, so it is
    // cleared here. ResumePlayerInput doesn't set it again.
    if (auto player = Player())
        if (auto isRunning = CoreAPI::GetIsRunning(*player)) isRunning->SetValue(false);
}

void PlayerControl::EnablePlayerModel()
{
    if (auto player = Player()) SetTransformActive(CoreAPI::GetVisualTransform(*player), true);
}

void PlayerControl::DisablePlayerModel()
{
    if (auto player = Player()) SetTransformActive(CoreAPI::GetVisualTransform(*player), false);
}

// Takes over the target's position only, so the player keeps its rotation. With no player or no
// target nothing is touched.
void PlayerControl::ChangePlayerPosition(const std::shared_ptr<Engine::Transform>& target)
{
    auto player = Player();
    if (!player || !target) return;
    auto controller = CoreAPI::GetCharacterController(*player);
    auto transform = CoreAPI::GetTransform(*player);
    // The character controller is off while the transform is written, so that it takes no part in
    // the jump. It is switched on afterwards even if it was off before the call.
    if (controller) controller->SetEnabled(false);
    if (transform) {
        transform->SetPosition(target->Position());
        Game::P::Log("PlayerTransform", transform.get());
    }
    if (controller) controller->SetEnabled(true);
}

// The entity's part comes first and doesn't depend on the HUD: without a HUD the weapon is still
// enabled and only the shoot view is left out.
void PlayerControl::EnableWeapon()
{
    auto player = Player();
    if (!player) return;
    SetTransformActive(WeaponAPI::GetGunAimTransform(*player), true);
    if (auto enabled = WeaponAPI::GetIsEnableWeapon(*player)) enabled->SetValue(true);
    auto hud = Hud();
    if (!hud) return;
    // The shoot view is unlocked before it is shown, and only off desktop; on desktop its lock
    // stays as it was.
    if (!Core::PlayerInputManager::IsDesktop) hud->UnlockShootView();
    hud->ShowShootView();
}

void PlayerControl::DisableWeapon()
{
    auto player = Player();
    if (!player) return;
    SetTransformActive(WeaponAPI::GetGunAimTransform(*player), false);
    if (auto enabled = WeaponAPI::GetIsEnableWeapon(*player)) enabled->SetValue(false);
    if (auto hud = Hud()) hud->HideShootView();
}

// Works through the HUD's lock alone; no ability state on the player entity changes.
void PlayerControl::DisableAbility()
{
    if (auto hud = Hud()) hud->LockAbility();
}

void PlayerControl::DeathScreen()
{
    auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    if (auto lose = GameContextAPI::GetLoseView(*context)) lose->Show();
}

static const Engine::TypeRegistration<PlayerControl> s_type{"Game::GameEngine::PlayerControl"};


} // namespace Game::GameEngine

// The scene starters

namespace Game::Core {

void ActivatePlayerControl_GameStarter::OnStartGame() { GameEngine::PlayerControl::ResumePlayerInput(); }
void DeactivatePlayerControl_GameStarter::OnStartGame() { GameEngine::PlayerControl::ResumePlayerInput(); }
void DeactivatePlayerModel_GameStarter::OnStartGame() { GameEngine::PlayerControl::ResumePlayerInput(); }

// Input is resumed before the listed starters run, so a starter that deactivates it, such as
// CutsceneGameStarter, has the last word. They run in list order, which matters when two of them
// touch the same service.
void SceneBootstrapStarter::OnStartGame()
{
    GameEngine::PlayerControl::ResumePlayerInput();
    for (const auto& held : _starterObjects) {
        // The list holds weak references: an entry whose object is gone or destroyed is skipped,
        // and so is an object without a start listener.
        auto object = held.lock();
        if (!Engine::IsAlive(object)) continue;
        if (auto starter = object->GetComponent<Modules::Gameplay::IGameStartListener>()) starter->OnStartGame();
    }
}

void SceneBootstrapStarter::Register(Engine::TypeBuilder<SceneBootstrapStarter> type)
{
    type.Field("starterObjects", &SceneBootstrapStarter::_starterObjects);
}

void LaunchCutsceneController::OnStartGame()
{
    auto context = Player::GameContext::Instance();
    auto checkPoints = context ? Corvel::Contexts::GameContextAPI::GetCheckPointsController(*context) : nullptr;
    // A player who continues from a checkpoint doesn't get the opening cutscene. With no context
    // or no checkpoint controller the test fails and the cutscene does start.
    if (checkPoints && checkPoints->IsActivateAnyCheckPoint()) return;
    auto cutscene = _startCutscene.lock();
    if (!Engine::IsAlive(cutscene)) return;
    Game::P::Log("Start cutscene: " + cutscene->Name());
    cutscene->SetActive(true);
}

void LaunchCutsceneController::Register(Engine::TypeBuilder<LaunchCutsceneController> type)
{
    type.Field("startCutscene", &LaunchCutsceneController::_startCutscene);
}

static const Engine::TypeRegistration<LaunchCutsceneController> s_launchCutscene{"Game::Core::LaunchCutsceneController"};
static const Engine::TypeRegistration<ActivatePlayerControl_GameStarter> s_activate{"Game::Core::ActivatePlayerControl_GameStarter"};
static const Engine::TypeRegistration<DeactivatePlayerControl_GameStarter> s_deactivate{"Game::Core::DeactivatePlayerControl_GameStarter"};
static const Engine::TypeRegistration<DeactivatePlayerModel_GameStarter> s_deactivateModel{"Game::Core::DeactivatePlayerModel_GameStarter"};
static const Engine::TypeRegistration<SceneBootstrapStarter> s_bootstrapStarter{"Game::Core::SceneBootstrapStarter"};

} // namespace Game::Core

// Deactivates the input handler directly, so the running flag that StopPlayerInput clears is left
// alone. Without a context it returns before touching the model or the HUD.
void CutsceneGameStarter::OnStartGame()
{
    using Game::GameEngine::PlayerControl;
    auto context = Game::Core::Player::GameContext::Instance();
    if (!context) return;
    if (auto handler = Corvel::Contexts::GameContextAPI::GetPlayerInputHandler(*context)) handler->Deactivate();
    PlayerControl::DisablePlayerModel();
    if (auto hud = Corvel::Contexts::GameContextAPI::GetHudView(*context)) hud->Hide();
}

static const Engine::TypeRegistration<CutsceneGameStarter> s_cutsceneStarter{"CutsceneGameStarter"};
