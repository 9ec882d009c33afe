#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Quests/ITaskCompleter.h"
#include "Game/Utils/SceneField.h"

// Moves on from a level: completes its quest task, saves and loads the next level or the camp hub
// (LoadScene), or ends the mission (CompleteMission). Both are bound to scene events. As a scene
// task it never reports completion, so a waiting quest always hands over its action.
class NextSceneTrigger : public Engine::Component, public virtual Game::Meta::ITaskCompleter {
public:
    void LoadScene();
    void CompleteMission();

    bool IsComplete() const override { return false; }
    void SetOnCompleteTaskAction(Engine::Action<> action) override { _onCompleteTask = std::move(action); }
    std::shared_ptr<Engine::GameObject> GetSceneObject() override { return GameObject(); }

    void SetReturnToCamp(bool returnToCamp) noexcept { _returnToCamp = returnToCamp; }

    static void Register(Engine::TypeBuilder<NextSceneTrigger> type);

private:
    bool _returnToCamp = false;
    ::SceneField _scene;
    Engine::Action<> _onCompleteTask;
};
