#pragma once

#include "Engine/Core/Delegate.h"

// The one way a scene task completes: the action a quest handed over runs once and is dropped,
// and the task stays complete.
class SceneTaskUseCases {
public:
    SceneTaskUseCases() = delete;

    static void CompleteTask(Engine::Action<>& stored, bool& complete) {
        Engine::Action<> action = std::move(stored);
        stored = nullptr;
        complete = true;
        if (action) action();
    }
};
