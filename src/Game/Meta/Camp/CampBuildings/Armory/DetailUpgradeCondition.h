#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Items/Loot.h"

namespace Game::Meta {

// One material of a detail upgrade step and how many units it takes.
struct DetailUpgradeCondition {
    Meta::Loot Loot;

    static void Register(Engine::TypeBuilder<DetailUpgradeCondition> type);
};

} // namespace Game::Meta
