#pragma once

namespace Game::Meta {

// Configuration only: no rule depends on it.
enum class GlobalQuestType : int {
    Main = 0,
    Side = 1,
    Relationship = 2,
};

} // namespace Game::Meta
