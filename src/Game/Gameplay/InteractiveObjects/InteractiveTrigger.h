#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Gameplay/InteractiveObjects/IInteractiveZone.h"
#include "Game/Meta/Quests/ITaskCompleter.h"

// A plain enter/exit zone with scene events; as a scene task it completes on the first entry,
// whether or not a quest has handed over its action yet.
class InteractiveTrigger : public IInteractiveZone, public virtual Game::Meta::ITaskCompleter {
public:
    void Initialize() override {}
    void InteractiveZone_OnEnter() override;
    void InteractiveZone_OnExit() override { _onExit.Invoke(); }

    void AddListener_OnEnter(const Engine::Action<>& action) { _onEnter.AddListener(action); }
    void AddListener_OnExit(const Engine::Action<>& action) { _onExit.AddListener(action); }
    void RemoveListener_OnEnter(const Engine::Action<>& action) { _onEnter.RemoveListener(action); }
    void RemoveListener_OnExit(const Engine::Action<>& action) { _onExit.RemoveListener(action); }

    bool IsComplete() const override { return _isTaskComplected; }
    void SetOnCompleteTaskAction(Engine::Action<> action) override { _onCompleteTask = std::move(action); }
    std::shared_ptr<Engine::GameObject> GetSceneObject() override { return GameObject(); }

    static void Register(Engine::TypeBuilder<InteractiveTrigger> type);

private:
    Engine::UI::UIEvent<> _onEnter;
    Engine::UI::UIEvent<> _onExit;
    Engine::Action<> _onCompleteTask;
    bool _isTaskComplected = false;
};
