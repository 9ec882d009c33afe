#pragma once

#include "Game/Meta/Camp/CampBuildings/Common/CampScreenType.h"
#include "Game/Meta/Inventory/Items/InventoryItemType.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"

namespace Game::Meta {

// The enumerators' names as the camp's log lines and localisation keys write them; a value
// without a name gives its number.
const char* Name(CampScreenType type);
const char* Name(ItemRarity rarity);
const char* Name(InventoryItemType type);

} // namespace Game::Meta
