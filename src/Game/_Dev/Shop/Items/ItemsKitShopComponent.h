#pragma once

#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Game/_Dev/Shop/Items/IShopComponent.h"
#include "Game/_Dev/Shop/Items/ShopItemComponentData.h"

namespace Game::Shop {

// A kit of items, each entry in its amount.
class ItemsKitShopComponent : public virtual IShopComponent {
public:
    std::vector<ShopItemComponentData> Items;

    static void Register(Engine::TypeBuilder<ItemsKitShopComponent> type) { type.Field("Items", &ItemsKitShopComponent::Items); }
};

} // namespace Game::Shop
