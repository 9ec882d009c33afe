#pragma once

#include <string>

#include "Game/Meta/Inventory/Items/ItemRarity.h"

namespace Game::Meta {

// The saved form of one inventory entry: its Id, rarity and units.
struct InventoryItemData {
    std::string ItemId;
    Meta::ItemRarity ItemRarity = Meta::ItemRarity::Common;
    int Count = 0;
};

} // namespace Game::Meta
