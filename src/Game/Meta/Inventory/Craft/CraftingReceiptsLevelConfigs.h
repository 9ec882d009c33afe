#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/Inventory/Craft/InventoryItemReceipt.h"

namespace Game::Meta {

// Entry i: the recipes that become available at workshop level i + 1.
class CraftingReceiptsLevelConfigs : public virtual Engine::Object {
public:
    std::vector<InventoryItemReceipts> Receipts;

    static void Register(Engine::TypeBuilder<CraftingReceiptsLevelConfigs> type);
};

} // namespace Game::Meta
