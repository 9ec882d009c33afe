/*
 * Declares a touch button that is also a quest's scene task: the zone's enter and exit drive its
 * events and view, and a touch runs the stored quest action.
 */
#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Gameplay/InteractiveObjects/ITouchButton.h"
#include "Game/Meta/Quests/ITaskCompleter.h"
#include "Modules/BaseUI/BaseUIView.h"

// A touch button whose view shows while the player is inside; a touch there completes its task.
class TouchButton_Event : public ITouchButton, public virtual Game::Meta::ITaskCompleter {
public:
    Engine::UI::UIEvent<> OnEnter_Event;
    Engine::UI::UIEvent<> OnExit_Event;

    void Initialize() override;
    void InteractiveZone_OnEnter() override;
    void InteractiveZone_OnExit() override;
    void OnTouchButton() override;

    bool IsComplete() const override { return _isTaskComplected; }
    // Replaces an action stored earlier. One set after completion is not run, because
    // OnTouchButton returns as soon as the task is complete.
    void SetOnCompleteTaskAction(Engine::Action<> action) override { _onCompleteTask = std::move(action); }
    std::shared_ptr<Engine::GameObject> GetSceneObject() override { return GameObject(); }

    void SetView(const std::shared_ptr<Modules::BaseUI::BaseUIView>& view) { _view = view; }

    static void Register(Engine::TypeBuilder<TouchButton_Event> type);

private:
    // Weak, so the button does not keep the view alive; showing and hiding are skipped once it is
    // gone.
    std::weak_ptr<Modules::BaseUI::BaseUIView> _view;
    Engine::Action<> _onCompleteTask;
    bool _isTaskComplected = false;
};
