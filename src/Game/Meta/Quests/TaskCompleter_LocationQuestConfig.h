#pragma once

#include <memory>
#include <string>

#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// Completes when the keyed scene task of the task registry completes.
class TaskCompleter_LocationQuestConfig : public LocationQuestConfig {
public:
    std::string TaskCompleterKey;

    std::shared_ptr<LocationQuest> CreateQuest() override;

    static void Register(Engine::TypeBuilder<TaskCompleter_LocationQuestConfig> type);
};

} // namespace Game::Meta
