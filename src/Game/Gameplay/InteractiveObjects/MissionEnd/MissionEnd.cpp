/*
 * Takes the player out of a level. NextSceneTrigger runs its quest action, saves, and asks the
 * load service for the camp hub or its own scene; FinishTrigger listens to its collider and hands
 * its pipeline's tasks to the app loader. Both look up the contexts and services at the moment of
 * the call and stop quietly when one is absent.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/InteractiveObjects/MissionEnd/FinishTrigger.h"
#include "Game/Gameplay/InteractiveObjects/MissionEnd/NextSceneTrigger.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/RegularMissions/MissionController.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::GameContextAPI;

void NextSceneTrigger::LoadScene() {
    Game::P::Log("Load scene action Next scene trigger");
    if (_onCompleteTask) {
        // Moved out and cleared before the call, so a second LoadScene cannot run it again, and an
        // action that stores a new one during the call does not have it wiped afterwards.
        Engine::Action<> action = std::move(_onCompleteTask);
        _onCompleteTask = nullptr;
        action();
    }
    // Saving comes after the quest action, so the save is made with its changes in place, and
    // before the context checks, so it happens even if no scene can be loaded.
    App::SaveSystem::AppSaver::Save();
    auto app = App::AppContext::Instance();
    if (!app) return;
    auto service = AppContextAPI::GetLoadSceneService(*app);
    if (!service) return;
    if (_returnToCamp)
        service->LoadCampHub();
    else
        service->LoadLevel(_scene.SceneName());
}

void NextSceneTrigger::CompleteMission() {
    auto context = Game::Core::Player::GameContext::Instance();
    if (!context) return;
    if (auto controller = GameContextAPI::GetMissionController(*context)) controller->CompleteMission();
}

void NextSceneTrigger::Register(Engine::TypeBuilder<NextSceneTrigger> type) {
    type.Field("returnToCamp", &NextSceneTrigger::_returnToCamp).Field("scene", &NextSceneTrigger::_scene);
}

namespace Game {

void FinishTrigger::Awake() {
    // Kept so that OnDestroy unsubscribes from the same collider.
    _collider = GetComponent<Engine::Physics::Collider>();
    if (_collider) _collider->OnTriggerEnter.Subscribe(
        Engine::Action<const std::shared_ptr<Engine::Physics::Collider>&>::Bind<&FinishTrigger::OnTriggerEntered>(this));
}

void FinishTrigger::OnDestroy() {
    if (_collider) _collider->OnTriggerEnter.Unsubscribe(
        Engine::Action<const std::shared_ptr<Engine::Physics::Collider>&>::Bind<&FinishTrigger::OnTriggerEntered>(this));
    _collider.reset();
}

void FinishTrigger::OnTriggerEntered(const std::shared_ptr<Engine::Physics::Collider>& other) {
    auto object = other ? other->GameObject() : nullptr;
    auto entity = object ? object->GetComponent<Corvel::Entities::IEntity>() : nullptr;
    // Colliders whose object carries no entity are ignored.
    if (!entity) return;
    // Only the player ends the level: an enemy walking in must not load the next scene.
    auto context = Game::Core::Player::GameContext::Instance();
    auto player = context ? GameContextAPI::GetPlayer(*context) : nullptr;
    if (player && player->Value() == entity) Finish();
}

void FinishTrigger::Finish() {
    // Once: a second entry (another hero of the squad, a scene event) would start the pipeline again.
    if (_isFinished) return;
    auto app = App::AppContext::Instance();
    if (!app || !_loadingPipeline) return;
    auto loader = AppContextAPI::GetAppLoader(*app);
    if (!loader) return;
    // Set only once everything needed is found, so a call that came too early can be repeated, and
    // set before Load, so a call made during loading returns at once.
    _isFinished = true;
    loader->Construct(_loadingPipeline->LoadingTasks());
    loader->Load(true);
}

void FinishTrigger::Register(Engine::TypeBuilder<FinishTrigger> type) {
    type.Field("loadingPipeline", &FinishTrigger::_loadingPipeline);
}

} // namespace Game

namespace {
const Engine::TypeRegistration<NextSceneTrigger> s_next{"NextSceneTrigger"};
const Engine::TypeRegistration<Game::FinishTrigger> s_finish{"Game::FinishTrigger"};
// The comma expression runs the three Add calls for their effect; the closing true only gives the
// constant its value.
const bool s_calls = (Engine::UI::UICalls::Add<&NextSceneTrigger::LoadScene>("LoadScene"),
                      Engine::UI::UICalls::Add<&NextSceneTrigger::CompleteMission>("CompleteMission"),
                      Engine::UI::UICalls::Add<&Game::FinishTrigger::Finish>("Finish"), true);
} // namespace
