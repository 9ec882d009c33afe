#pragma once

#include <string>
#include <vector>

#include "Game/Meta/Quests/LocationQuestData.h"
#include "Game/Meta/Quests/QuestState.h"

namespace Game::Meta {

// One sub-quest in "GlobalQuestsData"; only camp sub-quests keep their location quests and index.
struct SubQuestData {
    std::vector<LocationQuestData> QuestsData;
    std::string Id;
    Game::Meta::QuestState QuestState = Game::Meta::QuestState::NotStarted;
    int Index = -1;
    bool IsCampQuest = false;
};

} // namespace Game::Meta
