#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Meta/Tutorials/TutorialState.h"

namespace Game::Meta {

// The camp tutorial with its step state.
class CampTutorial : public virtual Engine::Object {
public:
    // The number of the camp tutorial's steps.
    static constexpr int STEP_COUNT = 5;

    const std::shared_ptr<TutorialState>& State() const noexcept { return _state; }
    void SetState(std::shared_ptr<TutorialState> state) { _state = std::move(state); }

    // Run first by the camp context installer: a fresh state before any step first.
    void Install() { _state = std::make_shared<TutorialState>(-1, STEP_COUNT); }

private:
    std::shared_ptr<TutorialState> _state;
};

} // namespace Game::Meta
