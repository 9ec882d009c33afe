#pragma once

#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Meta::HeroUpgrades {

// A value per level built from a start value and a step: entry i is the value of level i + 1.
struct FloatUpgradeTable {
    float _startValue = 0.0f;
    float _step = 0.0f;
    std::vector<float> _levels;

    // A level past the table logs an error and reads the last entry (0 when empty).
    float GetValue(int level) const;

    void Validate(int maxLevel);
    // maxLevel entries from the start value, each the previous one plus the step.
    void EvaluateTable(int maxLevel);

    static void Register(Engine::TypeBuilder<FloatUpgradeTable> type);
};

} // namespace Game::Meta::HeroUpgrades
