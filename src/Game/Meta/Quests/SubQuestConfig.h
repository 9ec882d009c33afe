#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Meta/Quests/QuestConfig.h"

namespace Game::Meta {

class LocationQuestConfig;
class SubQuest;

// A sub-quest: its location quests in order. A camp sub-quest saves its location-quest progress.
class SubQuestConfig : public QuestConfig {
public:
    bool IsCampQuest = false;
    std::string Location_LocalizationKey;
    // Read only by the camp's composition.
    std::vector<std::shared_ptr<SubQuestConfig>> RelatedSubQuests;
    std::vector<std::shared_ptr<LocationQuestConfig>> LocationQuestConfigs;

    std::shared_ptr<Quest> InstantiateQuest() override;
    // A new sub-quest at index -1 over new location quests in config order.
    std::shared_ptr<SubQuest> CreateQuest();

    static void Register(Engine::TypeBuilder<SubQuestConfig> type);
};

} // namespace Game::Meta
