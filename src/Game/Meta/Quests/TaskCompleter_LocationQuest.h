#pragma once

#include <memory>

#include "Game/Meta/Quests/ITaskCompleter.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/TaskCompleter_LocationQuestConfig.h"

namespace Game::Meta {

// Hands its completion to a scene task (enemy placers, spawners, triggers, buttons).
class TaskCompleter_LocationQuest : public LocationQuest {
public:
    explicit TaskCompleter_LocationQuest(std::shared_ptr<TaskCompleter_LocationQuestConfig> config);

    bool CanCompleteQuest() override;

protected:
    void OnStart() override;
    void OnComplete() override;

private:
    std::shared_ptr<TaskCompleter_LocationQuestConfig> _config;
    std::shared_ptr<ITaskCompleter> _taskCompleter;
};

} // namespace Game::Meta
