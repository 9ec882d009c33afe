#pragma once

namespace Game::Meta {

// The player-level line of an upgrade check.
struct CheckPlayerLevelUpgradeData {
    int RequiredLevel = 0;
    int CurrentLevel = 0;
    bool IsEnough = false;
};

} // namespace Game::Meta
