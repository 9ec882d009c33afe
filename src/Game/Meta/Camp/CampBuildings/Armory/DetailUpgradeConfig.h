#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"

namespace Game::Meta {

// One upgradeable value of a gun detail: the detail's float value (entity key ValueId) that
// changes the weapon's stat (entity key StatId) as a Sum or Multiply member.
struct DetailUpgradeConfig {
    int ValueId = 0;
    int StatId = 0;
    ReactiveStatActionType StatActionType = ReactiveStatActionType::Sum;

    static void Register(Engine::TypeBuilder<DetailUpgradeConfig> type) {
        type.Field("ValueId", &DetailUpgradeConfig::ValueId)
            .Field("StatId", &DetailUpgradeConfig::StatId)
            .Field("StatActionType", &DetailUpgradeConfig::StatActionType);
    }
};

} // namespace Game::Meta
