#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Modules/Gameplay/GameState.h"
#include "Modules/Gameplay/IGameFixedTickable.h"
#include "Modules/Gameplay/IGameLateTickable.h"
#include "Modules/Gameplay/IGameListener.h"
#include "Modules/Gameplay/IGameTickable.h"
#include "Plugins/Corvel/Entities/Internal/IndexedSet.h"
#include "Plugins/Corvel/Entities/Internal/TickList.h"

namespace Modules::Gameplay {

// The state machine of one scene's gameplay. Listeners are told of a transition while State()
// still shows the old state; the event after it sees the new one. Ticks reach the tick listeners
// only in PLAY, over a reused snapshot, so a tick allocates nothing and the tick lists may change
// during a tick (from the next tick on). The listener set must not change during a transition:
// that transition then throws InvalidOperationException and keeps the old state.
class GameCycle {
public:
    using ListenerPtr = std::shared_ptr<IGameListener>;

    Engine::Signal<> OnStarted;
    Engine::Signal<> OnPaused;
    Engine::Signal<> OnResumed;
    Engine::Signal<> OnFinished;
    Engine::Signal<float> OnTick;
    Engine::Signal<float> OnFixedTick;
    Engine::Signal<float> OnLateTick;

    GameState State() const noexcept { return _state; }
    bool IsOff() const noexcept { return _state == GameState::OFF; }
    bool IsPlaying() const noexcept { return _state == GameState::PLAY; }
    bool IsPaused() const noexcept { return _state == GameState::PAUSE; }
    bool IsFinished() const noexcept { return _state == GameState::FINISH; }

    // False for null and for a listener already held.
    bool AddListener(const ListenerPtr& listener);
    // False for null and for a listener not held.
    bool DelListener(const ListenerPtr& listener);

    void Start();
    void Pause();
    void Resume();
    void Finish();

    // True when the cycle was playing and ticked.
    bool Tick(float deltaTime);
    bool FixedTick(float deltaTime);
    bool LateTick(float deltaTime);

private:
    template <class Role, void (Role::*Call)()>
    void Transit(GameState to, const Engine::Signal<>& event);

    Corvel::Entities::IndexedSet<ListenerPtr> _listeners;
    GameState _state = GameState::OFF;
    Corvel::Entities::TickList<IGameTickable> _tickables;
    Corvel::Entities::TickList<IGameFixedTickable> _fixedTickables;
    Corvel::Entities::TickList<IGameLateTickable> _lateTickables;
};

} // namespace Modules::Gameplay
