/*
 * Looks up and fills the per-level price and value tables. Lookups end in one shared helper that
 * turns a level counted from 1 into an index counted from 0 and clamps it to the table. The
 * evaluate methods resize a table to the maximum level and overwrite what it held, while the
 * manual recalculation keeps its length.
 */
#include <algorithm>
#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/Table/FloatUpgradeTable.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/Table/ManualFloatUpgradeTable.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/Table/UpgradePriceTable.h"
#include "Game/Utils/P.h"

namespace Game::Meta::HeroUpgrades {

namespace {

// With three entries, levels 0 and 1 read index 0, level 3 reads index 2 and so does level 9. The
// empty check has to come first, since the clamp would otherwise give index -1.
template <class V>
V EntryAt(const std::vector<V>& levels, int level) {
    if (levels.empty()) return V{};
    const int index = std::max(level - 1, 0);
    return levels[static_cast<size_t>(std::min(index, static_cast<int>(levels.size()) - 1))];
}

} // namespace

int UpgradePriceTable::GetPrice(int level) const { return EntryAt(_levels, level); }

void UpgradePriceTable::Validate(int maxLevel) {
    if (_autoValidate) EvaluatePriceTable(maxLevel);
}

void UpgradePriceTable::EvaluatePriceTable(int maxLevel) {
    // A negative maximum would become a huge size in the cast, so it counts as 0 and leaves the
    // table empty.
    _levels.assign(static_cast<size_t>(std::max(maxLevel, 0)), 0);
    if (_levels.empty()) return;
    _levels[0] = _startValue;
    for (int i = 1; i < maxLevel; ++i) _levels[static_cast<size_t>(i)] = i * _levelStep;
}

void UpgradePriceTable::ManualCalculate() {
    // Each entry reads the one just written, so the loop must run upward: start 100 and step 50
    // over three entries give 100, 150, 200.
    for (size_t i = 0; i < _levels.size(); ++i) _levels[i] = i == 0 ? _startValue : _levels[i - 1] + _levelStep;
}

void UpgradePriceTable::Register(Engine::TypeBuilder<UpgradePriceTable> type) {
    type.Field("startValue", &UpgradePriceTable::_startValue);
    type.Field("levelStep", &UpgradePriceTable::_levelStep);
    type.Field("levels", &UpgradePriceTable::_levels);
    type.Field("autoValidate", &UpgradePriceTable::_autoValidate);
}

float FloatUpgradeTable::GetValue(int level) const {
    // Just the upper end is reported: with three entries level 4 logs, while level 0 quietly reads
    // the first entry.
    if (level - 1 >= static_cast<int>(_levels.size()))
        P::LogError("Can't get Value for level: " + std::to_string(level) + ", because MaxLevel is: " +
                    std::to_string(_levels.size()));
    return EntryAt(_levels, level);
}

void FloatUpgradeTable::Validate(int maxLevel) { EvaluateTable(maxLevel); }

void FloatUpgradeTable::EvaluateTable(int maxLevel) {
    _levels.assign(static_cast<size_t>(std::max(maxLevel, 0)), 0.0f);
    for (size_t i = 0; i < _levels.size(); ++i) _levels[i] = i == 0 ? _startValue : _levels[i - 1] + _step;
}

void FloatUpgradeTable::Register(Engine::TypeBuilder<FloatUpgradeTable> type) {
    type.Field("startValue", &FloatUpgradeTable::_startValue);
    type.Field("step", &FloatUpgradeTable::_step);
    type.Field("levels", &FloatUpgradeTable::_levels);
}

float ManualFloatUpgradeTable::GetValue(int level) const { return EntryAt(_levels, level); }

void ManualFloatUpgradeTable::Register(Engine::TypeBuilder<ManualFloatUpgradeTable> type) {
    type.Field("levels", &ManualFloatUpgradeTable::_levels);
}

static const Engine::TypeRegistration<UpgradePriceTable> s_priceTable{"Game::Meta::HeroUpgrades::UpgradePriceTable"};
static const Engine::TypeRegistration<FloatUpgradeTable> s_floatTable{"Game::Meta::HeroUpgrades::FloatUpgradeTable"};
static const Engine::TypeRegistration<ManualFloatUpgradeTable> s_manualTable{
    "Game::Meta::HeroUpgrades::ManualFloatUpgradeTable"};

} // namespace Game::Meta::HeroUpgrades
