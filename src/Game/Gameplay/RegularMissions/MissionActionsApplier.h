#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Actions deferred to the end of the mission (for example opening a hero who joined the squad).
// The list is not saved: a mission left without completion drops it.
class MissionActionsApplier : public virtual Engine::Object {
public:
    // The name shown in the log lines; any stable name of what the action calls.
    static constexpr const char* DEFAULT_METHOD_NAME = "Invoke";

    void Add(Engine::Action<> action, std::string methodName = DEFAULT_METHOD_NAME);
    // The first equal action, if any.
    void Remove(const Engine::Action<>& action);
    // Runs every action in order, those added meanwhile too, then empties the list.
    void Apply();

    int Count() const noexcept { return static_cast<int>(_delegates.size()); }

private:
    struct Entry {
        Engine::Action<> Action;
        std::string MethodName;
    };

    std::vector<Entry> _delegates;
};

} // namespace Game::Gameplay
