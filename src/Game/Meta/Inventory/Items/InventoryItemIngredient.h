#pragma once

#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"

namespace Game::Meta {

// That many units of that item, as a recipe or a conversion needs them.
struct InventoryItemIngredient {
    InventoryItemConfigPtr ItemConfig;
    int Amount = 0;

    void SetCount(int count) noexcept { Amount = count; }
};

} // namespace Game::Meta
