/*
 * Steps through a level's list of tasks, putting each one's localized text in the quest tracker
 * and its place under the pointer. StartNextTask does the work and is reached from Start, after a
 * short wait, or by its registered call name. The current index is the shared state: it names the
 * task to show next and moves on only after that task has been shown.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/InteractiveObjects/DynamicTasks/DynamicTaskTrackingController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Quests/PointerController.h"
#include "Game/Meta/Quests/QuestTrackerView.h"

static const Engine::TypeRegistration<DynamicTaskConfig> s_config{"DynamicTaskConfig"};
static const Engine::TypeRegistration<DynamicTaskData> s_data{"DynamicTaskData"};
static const Engine::TypeRegistration<DynamicTaskTrackingController> s_controller{"DynamicTaskTrackingController"};

namespace {
// The s_calls object exists for this constructor, which binds the method to its call name during
// static initialisation.
struct Calls {
    Calls() { Engine::UI::UICalls::Add<&DynamicTaskTrackingController::StartNextTask>("StartNextTask"); }
};
const Calls s_calls;
} // namespace

void DynamicTaskConfig::Register(Engine::TypeBuilder<DynamicTaskConfig> type) {
    type.Field("TaskLocalizationKey", &DynamicTaskConfig::TaskLocalizationKey);
}

void DynamicTaskData::Register(Engine::TypeBuilder<DynamicTaskData> type) {
    type.Field("Config", &DynamicTaskData::Config).Field("UseTrackPoint", &DynamicTaskData::UseTrackPoint).Field("TrackPoint", &DynamicTaskData::TrackPoint);
}

void DynamicTaskTrackingController::Register(Engine::TypeBuilder<DynamicTaskTrackingController> type) {
    type.Field("tasks", &DynamicTaskTrackingController::_tasks).Field("activateOnStart", &DynamicTaskTrackingController::_activateOnStart);
}

// The bounds check makes an empty list and a finished list look the same to callers: both give
// null. The pointer goes into _tasks, so SetTasks invalidates it.
const DynamicTaskData* DynamicTaskTrackingController::CurrentTask() const {
    return _currentTaskIndex >= 0 && _currentTaskIndex < static_cast<int>(_tasks.size()) ? &_tasks[static_cast<std::size_t>(_currentTaskIndex)]
                                                                                         : nullptr;
}

void DynamicTaskTrackingController::Init() {
    using Corvel::Contexts::GameContextAPI;
    // Without a context both references stay null, and StartNextTask tries again on its next call.
    const auto context = Game::Core::Player::GameContext::Instance();
    if (!context) return;
    GameContextAPI::TryGetQuestTrackerView(*context, _trackerView);
    GameContextAPI::TryGetPointerController(*context, _pointerController);
}

void DynamicTaskTrackingController::Start() { StartRoutine(StartRoutineSteps()); }

Engine::Routine DynamicTaskTrackingController::StartRoutineSteps() {
    // The two skipped frames let other objects finish their own start before the first task looks
    // for the tracker and pointer.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    if (_activateOnStart) StartNextTask();
}

void DynamicTaskTrackingController::StartNextTask() {
    if (!_trackerView || !_pointerController) Init();
    const DynamicTaskData* task = CurrentTask();
    // The index isn't raised here, so further calls past the end just clear the text and hide the
    // pointer again. With two tasks, calls one and two show indices 0 and 1, and call three lands
    // here.
    if (!task) {
        if (_trackerView) _trackerView->SetText("");
        if (_pointerController) _pointerController->Hide();
        return;
    }
    if (_trackerView && task->Config) _trackerView->SetText(Engine::Localization::Instance().GetText(task->Config->TaskLocalizationKey));
    // A task without a track point, or whose point has been destroyed, gives null and hides the
    // pointer, so it can't stay at the previous task's place.
    const auto point = task->UseTrackPoint ? task->TrackPoint.lock() : nullptr;
    if (_pointerController) {
        if (point) {
            _pointerController->SetPoint(point->Position());
        } else {
            _pointerController->Hide();
        }
    }
    ++_currentTaskIndex;
}
