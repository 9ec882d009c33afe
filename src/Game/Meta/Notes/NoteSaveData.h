#pragma once

#include <string>

namespace Game::Meta {

// One unlocked note in game.save; the unlock time is invariant-culture text.
struct NoteSaveData {
    std::string Id;
    bool IsNew = false;
    std::string UnlockTime;
};

} // namespace Game::Meta
