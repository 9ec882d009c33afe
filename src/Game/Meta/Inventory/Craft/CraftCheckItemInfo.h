#pragma once

#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"

namespace Game::Meta {

// Units of one ingredient held against units needed.
struct CraftCheckItemInfo {
    InventoryItemConfigPtr ItemConfig;
    int CurrentCount = 0;
    int RequiredCount = 0;

    bool IsEnough() const noexcept { return CurrentCount >= RequiredCount; }
};

} // namespace Game::Meta
