/*
 * Passes each transition of the cycle on to configured actions and then to configured listeners.
 * The four overrides differ just in the role and action list they hand to one shared template, and
 * the registrations below describe the fields to the data system.
 */
#include "Modules/Gameplay/GameCycleListener.h"

#include "Engine/Data/TypeRegistration.h"

namespace Modules::Gameplay {

// A missing action list or listener list is treated like an empty one. Nothing is caught here, so
// an exception from an action ends the call before the listeners are told.
template <class Role, void (Role::*Call)()>
void GameCycleListener::Forward(const Actions& actions) {
    if (actions) {
        for (const Action& action : *actions)
            if (!action.off && action.value) action.value->Invoke();
    }
    if (_listeners) {
        // The cast gives null for an empty entry and for a listener without the role, so both are
        // skipped.
        for (const auto& listener : *_listeners)
            if (auto* role = dynamic_cast<Role*>(listener.get())) (role->*Call)();
    }
}

void GameCycleListener::OnStartGame() { Forward<IGameStartListener, &IGameStartListener::OnStartGame>(_startActions); }
void GameCycleListener::OnPauseGame() { Forward<IGamePauseListener, &IGamePauseListener::OnPauseGame>(_pauseActions); }
void GameCycleListener::OnResumeGame() { Forward<IGameResumeListener, &IGameResumeListener::OnResumeGame>(_resumeActions); }
void GameCycleListener::OnFinishGame() { Forward<IGameFinishListener, &IGameFinishListener::OnFinishGame>(_finishActions); }

void GameCycleListener::Action::Register(Engine::TypeBuilder<Action> type) {
    type.Field("off", &Action::off).Field("value", &Action::value);
}

// These names are the keys of the configuration data, so renaming one means changing the data too.
void GameCycleListener::Register(Engine::TypeBuilder<GameCycleListener> type) {
    type.Field("startActions", &GameCycleListener::_startActions)
        .Field("pauseActions", &GameCycleListener::_pauseActions)
        .Field("resumeActions", &GameCycleListener::_resumeActions)
        .Field("finishActions", &GameCycleListener::_finishActions)
        .Field("listeners", &GameCycleListener::_listeners);
}

// Static objects, so the types register during static initialization without an explicit call.
static const Engine::TypeRegistration<IGameListener> s_listener{"Modules::Gameplay::IGameListener"};
static const Engine::TypeRegistration<GameCycleListener::Action> s_action{"Modules::Gameplay::GameCycleListener::Action"};
static const Engine::TypeRegistration<GameCycleListener> s_type{"Modules::Gameplay::GameCycleListener"};

} // namespace Modules::Gameplay
