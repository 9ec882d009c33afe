/*
 * Drives a mission from start to end, together with the queue of actions deferred to its end.
 * FinishMission looks up the controller in the current game context and calls CompleteMission,
 * which runs the queue, switches the interface over, stops time and saves. The completed flag lets
 * that sequence run once per start.
 */
#include "Game/Gameplay/RegularMissions/MissionController.h"

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/RegularMissions/FinishMission.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/PostCombat/PostCombatSystem.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

using Corvel::Contexts::GameContextAPI;

void MissionActionsApplier::Add(Engine::Action<> action, std::string methodName) {
    P::Log(this, "Add action " + methodName);
    _delegates.push_back({std::move(action), std::move(methodName)});
}

void MissionActionsApplier::Remove(const Engine::Action<>& action) {
    for (auto it = _delegates.begin(); it != _delegates.end(); ++it) {
        if (it->Action == action) {
            // Erasing invalidates the iterator, so the method returns at once instead of
            // continuing the loop.
            _delegates.erase(it);
            return;
        }
    }
}

void MissionActionsApplier::Apply() {
    // By index over the live list: an action added by an action runs in this pass too.
    for (std::size_t i = 0; i < _delegates.size(); ++i) {
        if (!_delegates[i].Action) continue;
        // A copy, because an action that calls Add may reallocate the vector while it is still
        // running.
        const Entry entry = _delegates[i];
        entry.Action();
        P::Log(this, "Apply action " + entry.MethodName);
    }
    _delegates.clear();
}

void MissionController::Start() {
    // Without the flag, StartMission has to be called from elsewhere, for instance through the UI
    // call registered below.
    if (_selfStart) StartMission();
}

void MissionController::StartMission() {
    auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    // Reached only with a context; without one, a completed mission stays completed.
    _isCompleted = false;
    if (auto postCombat = GameContextAPI::GetPostCombatSystem(*context)) postCombat->OnStartGame();
}

void MissionController::CompleteMission() {
    // A second end (two finish objects, a trigger and the console) would show the post-combat
    // screen and save again.
    if (_isCompleted) {
        P::LogWarning(this, "Mission is already completed");
        return;
    }
    // Set before the actions run, so an action that calls CompleteMission gets the warning instead
    // of starting the sequence again.
    _isCompleted = true;
    // Actions run before the post-combat screen and the save, so both come after whatever the
    // actions change.
    _missionActionsApplier->Apply();
    if (auto context = Core::Player::GameContext::Instance()) {
        if (auto input = GameContextAPI::GetPlayerInputHandler(*context)) input->Deactivate();
        if (auto hud = GameContextAPI::GetHudView(*context)) hud->Hide();
        if (auto tracker = GameContextAPI::GetQuestTrackerView(*context)) tracker->Hide();
        if (auto postCombat = GameContextAPI::GetPostCombatSystem(*context)) {
            postCombat->OnFinishGame();
            postCombat->ShowCompleteView();
        }
    }
    // Time stops and the save runs even when there is no game context.
    Engine::Time::SetTimeScale(0.0f);
    App::SaveSystem::AppSaver::Save();
}

void FinishMission::Finish() {
    auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    if (auto controller = GameContextAPI::GetMissionController(*context)) controller->CompleteMission();
}

void MissionController::Register(Engine::TypeBuilder<MissionController> type) {
    type.Field("selfStart", &MissionController::_selfStart);
}

namespace {
const Engine::TypeRegistration<MissionController> s_controller{"Game::Gameplay::MissionController"};
const Engine::TypeRegistration<FinishMission> s_finish{"Game::Gameplay::FinishMission"};
// The comma expression makes the three registrations run as part of initialising this constant;
// the value true itself carries no meaning.
const bool s_calls = (Engine::UI::UICalls::Add<&MissionController::StartMission>("StartMission"),
                      Engine::UI::UICalls::Add<&MissionController::CompleteMission>("CompleteMission"),
                      Engine::UI::UICalls::Add<&FinishMission::Finish>("Finish"), true);
} // namespace

} // namespace Game::Gameplay
