#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

namespace Game::Meta {

// A scene task a location quest waits for (enemy placers, wave spawners, triggers, touch
// buttons, scene exits). It keeps a done flag and invokes the one stored action when it
// completes; a quest hands it its TryComplete.
class ITaskCompleter : public virtual Engine::Object {
public:
    virtual bool IsComplete() const = 0;
    // A second call replaces the first action.
    virtual void SetOnCompleteTaskAction(Engine::Action<> action) = 0;
    // Its name is used in logs.
    virtual std::shared_ptr<Engine::GameObject> GetSceneObject() = 0;
};

} // namespace Game::Meta
