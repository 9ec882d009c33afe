#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace Game::Meta {

// The mission-result service: records the mission's gains between its start and its end and
// shows the mission-complete screen.
class PostCombatSystem : public virtual Engine::Object {
public:
    // Raised when the mission-complete screen is asked for.
    Engine::Signal<> OnCompleteViewShown;

    // Starts recording the mission's gains.
    virtual void OnStartGame() { _isObserving = true; }
    // Stops recording; a mission never started is started first, so its end is still recorded.
    virtual void OnFinishGame() {
        if (!_isObserving) OnStartGame();
        _isObserving = false;
    }
    virtual void ShowCompleteView() { OnCompleteViewShown.Invoke(); }

    bool IsObserving() const noexcept { return _isObserving; }

private:
    bool _isObserving = false;
};

} // namespace Game::Meta
