#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/RegularMissions/Loot/LootCost.h"
#include "Game/Meta/Inventory/Items/InventoryItem.h"
#include "Game/Meta/Inventory/Items/Loot.h"

namespace Game::Gameplay {

class RegularMissionLootConfig;

// The item lists of a generated mission's loot containers: one per container plus a spare, each
// taking up to MAX_ITEMS_IN_INVENTORY + 1 items before placements spill into the next list. The
// lists hold the configs' prototype items; the receiving inventories make their own copies.
// Modules take the lists in order as they start.
class RegularMissionLootManager : public virtual Engine::Object {
public:
    using ItemList = std::vector<Meta::InventoryItemPtr>;

    static constexpr int MAX_ITEMS_IN_INVENTORY = 4;

    explicit RegularMissionLootManager(int inventoriesCount);

    // Fresh lists, then the general loot, then each random series.
    void GenerateLootForLocation(const RegularMissionLootConfig& config);
    // The config's prototype, Count times, each into its own randomly chosen list.
    void AddLootForLocation(const Meta::Loot& loot);
    void AddLootForLocation(const Meta::InventoryItemPtr& item);
    // The next list, from the first again after the last.
    ItemList GetNextInventoryLoot();

    const std::vector<ItemList>& LootForLocation() const noexcept { return _lootForLocation; }

private:
    void CreateLists();
    void SetLootByTotalCost(float totalLootCost, const std::vector<LootCost>& lootCosts);

    std::vector<ItemList> _lootForLocation;
    int _nextInventoryIndex = 0;
    int _inventoriesCount = 0;
};

} // namespace Game::Gameplay
