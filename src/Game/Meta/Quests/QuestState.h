#pragma once

namespace Game::Meta {

// The state of every quest; the numbers are stored in game.save.
enum class QuestState : int {
    NotStarted = 0,
    Started = 1,
    Completed = 2,
    Failed = 3,
};

} // namespace Game::Meta
