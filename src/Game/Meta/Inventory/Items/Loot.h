#pragma once

#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"

namespace Game::Meta {

// That many units of that item.
struct Loot {
    InventoryItemConfigPtr ItemConfig;
    int Count = 0;

    Loot() = default;
    Loot(InventoryItemConfigPtr itemConfig, int count) : ItemConfig(std::move(itemConfig)), Count(count) {}
};

} // namespace Game::Meta
