#pragma once

#include <string>

#include "Game/Meta/Quests/QuestState.h"

namespace Game::Meta {

// One location quest of a camp sub-quest in "GlobalQuestsData".
struct LocationQuestData {
    std::string Id;
    Game::Meta::QuestState QuestState = Game::Meta::QuestState::NotStarted;
};

} // namespace Game::Meta
