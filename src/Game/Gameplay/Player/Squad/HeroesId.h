#pragma once

namespace Game::Gameplay {

// The ids of the four heroes.
struct HeroesId {
    static constexpr const char* Roman = "Roman_UpgradesList";
    static constexpr const char* Felix = "Felix_UpgradesList";
    static constexpr const char* Max = "Max_UpgradesList";
    static constexpr const char* Lisa = "Lisa_UpgradesList";
};

} // namespace Game::Gameplay
