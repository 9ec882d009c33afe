#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/Inventory/Items/Loot.h"

namespace Game::Meta {

// A fixed list of goods put into a scene inventory at start.
class InventoryItemsList : public virtual Engine::Object {
public:
    std::vector<Loot> Loots;

    static void Register(Engine::TypeBuilder<InventoryItemsList> type);
};

} // namespace Game::Meta
