#pragma once

#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailUpgradeLevelCondition.h"

namespace Game::Meta {

// A detail's upgrade materials: entry i takes a detail from level i to level i + 1.
struct DetailUpgradeTable {
    std::vector<DetailUpgradeLevelCondition> UpgradeConditions;

    // Entry `level` when there is one, else none (false).
    bool TryGetUpgradeLevelCondition(int level, const DetailUpgradeLevelCondition*& condition) const {
        condition = nullptr;
        if (level < 0 || level >= static_cast<int>(UpgradeConditions.size())) return false;
        condition = &UpgradeConditions[static_cast<std::size_t>(level)];
        return true;
    }

    static void Register(Engine::TypeBuilder<DetailUpgradeTable> type) {
        type.Field("UpgradeConditions", &DetailUpgradeTable::UpgradeConditions);
    }
};

} // namespace Game::Meta
