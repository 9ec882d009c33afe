#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"

namespace Game::Gameplay {

// One class of random loot: its items (one is taken per draw), how likely it is drawn and what one
// item of it takes from the budget.
struct LootCost {
    std::vector<std::shared_ptr<Meta::InventoryItemConfig>> Loot;
    float ChanceWeight = 0.0f;
    float Cost = 0.0f;

    static void Register(Engine::TypeBuilder<LootCost> type);
};

} // namespace Game::Gameplay
