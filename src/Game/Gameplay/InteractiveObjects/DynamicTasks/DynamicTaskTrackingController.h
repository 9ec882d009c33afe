#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Gameplay/InteractiveObjects/DynamicTasks/DynamicTaskData.h"

namespace Game::Meta {
class PointerController;
class QuestTrackerView;
} // namespace Game::Meta

// A fixed list of small tasks shown one after another in the quest tracker, with the pointer at
// each task's place; level objects advance it.
class DynamicTaskTrackingController : public Engine::Component {
public:
    void Init();
    void StartNextTask();

    int CurrentTaskIndex() const noexcept { return _currentTaskIndex; }
    // The task at the current index (the next to show); null past the last.
    const DynamicTaskData* CurrentTask() const;
    void SetTasks(std::vector<DynamicTaskData> tasks, bool activateOnStart) {
        _tasks = std::move(tasks);
        _activateOnStart = activateOnStart;
    }

    static void Register(Engine::TypeBuilder<DynamicTaskTrackingController> type);

protected:
    void Start() override;

private:
    Engine::Routine StartRoutineSteps();

    std::vector<DynamicTaskData> _tasks;
    bool _activateOnStart = false;
    std::shared_ptr<Game::Meta::QuestTrackerView> _trackerView;
    std::shared_ptr<Game::Meta::PointerController> _pointerController;
    int _currentTaskIndex = 0;
};
