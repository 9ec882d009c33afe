#pragma once

#include "Game/Meta/Inventory/Items/Loot.h"

namespace Game::Meta {

// One material line of an upgrade check: the item with the count held, against the count needed.
struct CheckItemUpgradeData {
    int RequiredCount = 0;
    Meta::Loot Loot;
    bool IsEnough = false;
};

} // namespace Game::Meta
