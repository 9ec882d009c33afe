#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"

namespace Game::Shop {

// One entry of a kit: an item in an amount.
struct ShopItemComponentData {
    std::shared_ptr<Meta::InventoryItemConfig> Config;
    int Amount = 0;

    static void Register(Engine::TypeBuilder<ShopItemComponentData> type) {
        type.Field("Config", &ShopItemComponentData::Config).Field("Amount", &ShopItemComponentData::Amount);
    }
};

} // namespace Game::Shop
