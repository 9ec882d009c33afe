#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Meta/Tutorials/TutorialState.h"

namespace Game::Meta {

// The camp tutorial with its step state.
class CampTutorial : public virtual Engine::Object {
public:
    const std::shared_ptr<TutorialState>& State() const noexcept { return _state; }
    void SetState(std::shared_ptr<TutorialState> state) { _state = std::move(state); }

private:
    std::shared_ptr<TutorialState> _state;
};

} // namespace Game::Meta
