#pragma once

#include <vector>

#include "Game/Meta/Camp/CampBuildings/Storage/InventoryItemData.h"

namespace Game::Meta {

// The camp storage in game.save ("CampStorageInventoryData").
struct CampStorageInventoryData {
    std::vector<InventoryItemData> Storage;
};

} // namespace Game::Meta
