#pragma once

#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"

namespace Game::Gameplay {
class HeroData;
} // namespace Game::Gameplay

namespace Game::Meta {

class KitRarityProvider;

// Med kits: the item configs per rarity of the current scene's KitRarityProvider. A rarity
// without a configured kit has none: it is never found.
class KitItemsUseCases {
public:
    static bool TryFindKit(const Inventory& inventory, ItemRarity rarity, InventoryItemPtr& kit);
    static bool IsKitItem(const InventoryItem& item);
    // Heals out of battle: HealPercent x the hero's MaxHealth stat, within 0 and the maximum.
    static void UseKit(const InventoryItem& kitItem, Gameplay::HeroData& heroData);
    static float GetHealHitPoints(float percents, float maxHitPoints) { return percents * maxHitPoints; }
    // One unit of the kit of that rarity, when there is one.
    static void ConsumeSelectedKit(Inventory& inventory, ItemRarity itemRarity);

    // The same against a given provider (the current scene's otherwise).
    static bool TryFindKit(const Inventory& inventory, ItemRarity rarity, InventoryItemPtr& kit, const KitRarityProvider* kits);
    static bool IsKitItem(const InventoryItem& item, const KitRarityProvider* kits);
    static void ConsumeSelectedKit(Inventory& inventory, ItemRarity itemRarity, const KitRarityProvider* kits);
};

} // namespace Game::Meta
