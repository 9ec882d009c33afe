#pragma once

#include <vector>

#include "Game/Meta/Camp/CampBuildings/Storage/InventoryItemData.h"

namespace Game::Meta {

// The player inventory in game.save ("PlayerInventoryData"): its entry limit and entries.
struct PlayerInventoryData {
    int InventorySize = 0;
    std::vector<InventoryItemData> Inventory;
};

} // namespace Game::Meta
