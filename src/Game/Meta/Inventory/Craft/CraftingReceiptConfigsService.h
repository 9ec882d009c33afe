#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/Inventory/Craft/InventoryItemReceipt.h"

namespace Game::Meta {

// The catalogue of every recipe.
class CraftingReceiptConfigsService : public virtual Engine::Object {
public:
    std::vector<InventoryItemReceiptPtr> Receipts;

    // The first recipe whose Id equals `id`.
    bool TryGetReceipt(std::string_view id, InventoryItemReceiptPtr& receipt) const;

    static void Register(Engine::TypeBuilder<CraftingReceiptConfigsService> type);
};

} // namespace Game::Meta
