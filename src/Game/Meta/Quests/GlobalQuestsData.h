#pragma once

#include <vector>

#include "Game/Meta/Quests/GlobalQuestData.h"
#include "Game/Meta/Quests/QuestState.h"

namespace Game::Meta {

// The quest line's progress in game.save, under "GlobalQuestsData". QuestState is never set.
struct GlobalQuestsData {
    std::vector<GlobalQuestData> QuestsData;
    Game::Meta::QuestState QuestState = Game::Meta::QuestState::NotStarted;
};

} // namespace Game::Meta
