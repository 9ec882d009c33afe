#pragma once

#include <memory>
#include <vector>

#include "Game/Meta/Inventory/Craft/CraftingReceiptsLevelConfigs.h"

namespace Game::Meta {

// The recipes the workshop offers now: the scene's list, then each reached level's list
// (appended without a duplicate check).
class CraftingReceiptsService {
public:
    std::vector<InventoryItemReceiptPtr> Receipts;

    void AddReceipts(const std::vector<InventoryItemReceiptPtr>& receipts);
    // The list of entry level - 1; a level without an entry adds nothing.
    void AddLevelReceipts(int level);

    const std::shared_ptr<CraftingReceiptsLevelConfigs>& ReceiptsLevelConfigs() const noexcept { return _receiptsLevelConfigs; }
    void SetReceiptsLevelConfigs(std::shared_ptr<CraftingReceiptsLevelConfigs> configs) { _receiptsLevelConfigs = std::move(configs); }

    static void Register(Engine::TypeBuilder<CraftingReceiptsService> type);

private:
    std::shared_ptr<CraftingReceiptsLevelConfigs> _receiptsLevelConfigs;
};

} // namespace Game::Meta
