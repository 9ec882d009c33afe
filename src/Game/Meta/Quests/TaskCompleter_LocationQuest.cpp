/*
 * Completes a location quest through a task object in the scene that is found by key.
 * CanCompleteQuest refreshes the stored task, and OnStart then either completes at once, if the
 * task is already done, or leaves a callback with it.
 */
#include "Game/Meta/Quests/TaskCompleter_LocationQuest.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Meta/Quests/TaskCompleterService.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

using Corvel::Contexts::QuestsContextAPI;

static const Engine::TypeRegistration<TaskCompleter_LocationQuestConfig> s_type{"Game::Meta::TaskCompleter_LocationQuestConfig"};

void TaskCompleter_LocationQuestConfig::Register(Engine::TypeBuilder<TaskCompleter_LocationQuestConfig> type) {
    type.Base<LocationQuestConfig>().Field("TaskCompleterKey", &TaskCompleter_LocationQuestConfig::TaskCompleterKey);
}

std::shared_ptr<LocationQuest> TaskCompleter_LocationQuestConfig::CreateQuest() {
    return std::make_shared<TaskCompleter_LocationQuest>(SelfAs<TaskCompleter_LocationQuestConfig>());
}

TaskCompleter_LocationQuest::TaskCompleter_LocationQuest(std::shared_ptr<TaskCompleter_LocationQuestConfig> config)
    : LocationQuest(config), _config(std::move(config)) {}

// Used here to look up the task, not to gate the quest: the result is true even when the context,
// the service or the key is missing. OnStart deals with the null task.
bool TaskCompleter_LocationQuest::CanCompleteQuest() {
    _taskCompleter = nullptr;
    if (const auto context = QuestSceneContext::Current()) {
        if (const auto service = QuestsContextAPI::GetTaskCompleterService(*context)) {
            std::weak_ptr<ITaskCompleter> task;
            if (service->TryGetValue(_config->TaskCompleterKey, task)) _taskCompleter = task.lock();
        }
    }
    return true;
}

void TaskCompleter_LocationQuest::OnStart() {
    LocationQuest::OnStart();
    // Without a task no callback is installed, so nothing in this class will complete the quest
    // after this return.
    if (!_taskCompleter) {
        P::Log("ITaskCompleter is null: " + Id());
        return;
    }
    if (_taskCompleter->IsComplete()) {
        Complete();
        return;
    }
    const auto sceneObject = _taskCompleter->GetSceneObject();
    P::Log("Config " + Id() + " Taskcompleter = " + (Engine::IsAlive(sceneObject) ? sceneObject->Name() : std::string("null")));
    // The quest holds the task by shared pointer, so a strong capture in a callback kept by the
    // task would tie the two into an ownership cycle. If the quest is gone, the callback does
    // nothing.
    std::weak_ptr<Quest> weak = Self();
    _taskCompleter->SetOnCompleteTaskAction([weak] {
        if (const auto self = weak.lock()) self->TryComplete();
    });
}

void TaskCompleter_LocationQuest::OnComplete() { LocationQuest::OnComplete(); }

} // namespace Game::Meta
