#pragma once

#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Meta::HeroUpgrades {

// The price of each level: entry i is the price of level i + 1.
struct UpgradePriceTable {
    int _startValue = 0;
    int _levelStep = 0;
    std::vector<int> _levels;
    // When set, validation rebuilds _levels from the start value and the step.
    bool _autoValidate = false;

    // Clamped at both ends: below level 1 the first entry, past the table the last one.
    // An empty table (a configuration fault) costs 0.
    int GetPrice(int level) const;

    void Validate(int maxLevel);
    // maxLevel entries: the start value, then i x step for entry i.
    void EvaluatePriceTable(int maxLevel);
    // Keeps the length: the start value, then each entry the previous one plus the step.
    void ManualCalculate();

    static void Register(Engine::TypeBuilder<UpgradePriceTable> type);
};

} // namespace Game::Meta::HeroUpgrades
