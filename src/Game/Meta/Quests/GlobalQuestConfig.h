#pragma once

#include <memory>
#include <vector>

#include "Game/Meta/Quests/GlobalQuestType.h"
#include "Game/Meta/Quests/QuestConfig.h"

namespace Game::Meta {

class GlobalQuest;
class SubQuestConfig;

// A global quest: its sub-quests in order.
class GlobalQuestConfig : public QuestConfig {
public:
    GlobalQuestType QuestType = GlobalQuestType::Main;
    std::vector<std::shared_ptr<SubQuestConfig>> QuestConfigs;

    std::shared_ptr<Quest> InstantiateQuest() override;
    // A new tree: the global quest at index -1 over new sub-quests in config order.
    std::shared_ptr<GlobalQuest> CreateQuest();

    static void Register(Engine::TypeBuilder<GlobalQuestConfig> type);
};

} // namespace Game::Meta
