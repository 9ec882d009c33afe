#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"

namespace Game::Meta {

// Every item configuration of the game, found by item Id.
class ItemConfigService : public virtual Engine::Object {
public:
    std::vector<InventoryItemConfigPtr> ItemConfigs;

    // The first config whose prototype's Id equals the id; null when none.
    InventoryItemConfigPtr GetItem(std::string_view itemId) const;

    static void Register(Engine::TypeBuilder<ItemConfigService> type);
};

} // namespace Game::Meta
