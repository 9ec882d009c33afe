/*
 * Keeps the listeners of a game cycle, moves it between states and passes ticks on while it plays.
 * One set holds every listener and guards against duplicates, while three further lists hold those
 * with a tick role. The transition methods check the current state and then share one walk over
 * the set, which finds the listeners of the matching role by cast.
 */
#include "Modules/Gameplay/GameCycle.h"

#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGamePauseListener.h"
#include "Modules/Gameplay/IGameResumeListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Modules::Gameplay {

bool GameCycle::AddListener(const ListenerPtr& listener) {
    if (!listener || !_listeners.Add(listener)) return false;
    // One listener may have several tick roles and then enters several lists. The set has already
    // refused duplicates, so none is ticked twice per call.
    if (auto tickable = std::dynamic_pointer_cast<IGameTickable>(listener)) _tickables.Add(std::move(tickable));
    if (auto tickable = std::dynamic_pointer_cast<IGameFixedTickable>(listener)) _fixedTickables.Add(std::move(tickable));
    if (auto tickable = std::dynamic_pointer_cast<IGameLateTickable>(listener)) _lateTickables.Add(std::move(tickable));
    return true;
}

bool GameCycle::DelListener(const ListenerPtr& listener) {
    if (!listener || !_listeners.Remove(listener)) return false;
    if (auto* tickable = dynamic_cast<IGameTickable*>(listener.get())) _tickables.Remove(tickable);
    if (auto* tickable = dynamic_cast<IGameFixedTickable*>(listener.get())) _fixedTickables.Remove(tickable);
    if (auto* tickable = dynamic_cast<IGameLateTickable*>(listener.get())) _lateTickables.Remove(tickable);
    return true;
}

// Role selects the listeners and Call is the method of Role to invoke, so one body serves the four
// transitions.
template <class Role, void (Role::*Call)()>
void GameCycle::Transit(GameState to, const Engine::Signal<>& event) {
    // The live set is walked; a change to it from a listener ends the transition with an error.
    const auto version = _listeners.Version();
    for (std::size_t slot = 0; slot < _listeners.SlotCount(); ++slot) {
        const ListenerPtr* member = _listeners.SlotAt(slot);
        if (!member) continue;
        // The copy keeps the listener alive during its callback, even if that callback removes it
        // from the set.
        const ListenerPtr held = *member;
        if (auto* role = dynamic_cast<Role*>(held.get())) {
            (role->*Call)();
            // Checked right after each callback, before another slot is read. Listeners told
            // before the error are not told of the failure.
            _listeners.CheckVersion(version);
        }
    }
    // Set before the event, so an OnStarted handler may call Pause and have it work; the same call
    // from OnStartGame does nothing, as the state is still OFF.
    _state = to;
    event.Invoke();
}

// Works from OFF alone, so a second call, or one after FINISH, does nothing.
void GameCycle::Start() {
    if (_state != GameState::OFF) return;
    Transit<IGameStartListener, &IGameStartListener::OnStartGame>(GameState::PLAY, OnStarted);
}

void GameCycle::Pause() {
    if (_state != GameState::PLAY) return;
    Transit<IGamePauseListener, &IGamePauseListener::OnPauseGame>(GameState::PAUSE, OnPaused);
}

void GameCycle::Resume() {
    if (_state != GameState::PAUSE) return;
    Transit<IGameResumeListener, &IGameResumeListener::OnResumeGame>(GameState::PLAY, OnResumed);
}

void GameCycle::Finish() {
    if (_state != GameState::PLAY && _state != GameState::PAUSE) return;
    Transit<IGameFinishListener, &IGameFinishListener::OnFinishGame>(GameState::FINISH, OnFinished);
}

// The state is read once, on entry: if a tickable pauses the cycle, OnTick still fires and the
// result is still true. The fixed and late ticks work alike.
bool GameCycle::Tick(float deltaTime) {
    if (_state != GameState::PLAY) return false;
    _tickables.Run([deltaTime](IGameTickable& tickable) { tickable.Tick(deltaTime); });
    OnTick.Invoke(deltaTime);
    return true;
}

bool GameCycle::FixedTick(float deltaTime) {
    if (_state != GameState::PLAY) return false;
    _fixedTickables.Run([deltaTime](IGameFixedTickable& tickable) { tickable.FixedTick(deltaTime); });
    OnFixedTick.Invoke(deltaTime);
    return true;
}

bool GameCycle::LateTick(float deltaTime) {
    if (_state != GameState::PLAY) return false;
    _lateTickables.Run([deltaTime](IGameLateTickable& tickable) { tickable.LateTick(deltaTime); });
    OnLateTick.Invoke(deltaTime);
    return true;
}

} // namespace Modules::Gameplay
