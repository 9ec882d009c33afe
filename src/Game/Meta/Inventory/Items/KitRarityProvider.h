#pragma once

#include "Engine/Core/Object.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Meta {

// The med kit of each rarity; a rarity missing from the map has no kit.
class KitRarityProvider : public virtual Engine::Object {
public:
    using KitMap = Utils::SerializedDictionary<ItemRarity, InventoryItemConfigPtr>;

    KitMap KitItems;

    static void Register(Engine::TypeBuilder<KitRarityProvider> type) { type.Field("KitItems", &KitRarityProvider::KitItems); }
};

} // namespace Game::Meta
