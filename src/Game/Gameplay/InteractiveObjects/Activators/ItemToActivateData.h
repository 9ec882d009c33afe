#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"

// The item an activator asks for, how many it needs and how many the player had when last counted.
struct ItemToActivateData {
    std::shared_ptr<Game::Meta::InventoryItemConfig> ItemConfig;
    int NeedCount = 0;
    int CountInInventory = 0;

    static void Register(Engine::TypeBuilder<ItemToActivateData> type);
};
