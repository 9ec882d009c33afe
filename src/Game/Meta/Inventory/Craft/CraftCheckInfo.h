#pragma once

#include <vector>

#include "Game/Meta/Inventory/Craft/CraftCheckItemInfo.h"

namespace Game::Meta {

// One entry per ingredient, in recipe order.
struct CraftCheckInfo {
    std::vector<CraftCheckItemInfo> ItemsInfo;
};

} // namespace Game::Meta
