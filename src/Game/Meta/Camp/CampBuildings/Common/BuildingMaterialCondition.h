#pragma once

#include "Game/Meta/Inventory/Items/Loot.h"

namespace Game::Meta {

// One material a level step takes: an item config and a count.
struct BuildingMaterialCondition {
    Meta::Loot Loot;
};

} // namespace Game::Meta
