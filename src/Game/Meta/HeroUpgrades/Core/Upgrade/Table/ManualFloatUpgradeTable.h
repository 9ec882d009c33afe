#pragma once

#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Meta::HeroUpgrades {

// A hand-filled value per level: entry i is the value of level i + 1.
struct ManualFloatUpgradeTable {
    std::vector<float> _levels;

    // Below level 1 the first entry; past the table (its config clamps first) the last one,
    // 0 when empty.
    float GetValue(int level) const;

    static void Register(Engine::TypeBuilder<ManualFloatUpgradeTable> type);
};

} // namespace Game::Meta::HeroUpgrades
