#pragma once

namespace Game::Meta {

// The quest journal's tabs.
enum class QuestTabState : int {
    Started = 1,
    Completed = 2,
    Note = 3,
};

} // namespace Game::Meta
