#pragma once

#include <string>
#include <vector>

#include "Game/Meta/Quests/QuestState.h"
#include "Game/Meta/Quests/SubQuestData.h"

namespace Game::Meta {

// One global quest in "GlobalQuestsData"; Index is clamped to its last sub-quest.
struct GlobalQuestData {
    std::vector<SubQuestData> SubQuestsData;
    Game::Meta::QuestState QuestState = Game::Meta::QuestState::NotStarted;
    int Index = -1;
    std::string Id;
};

} // namespace Game::Meta
