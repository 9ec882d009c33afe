/*
 * Finds, recognises and applies the kits that a KitRarityProvider assigns to rarities. The
 * overloads without a provider fetch the current scene's and pass it on; with a null provider no
 * item is a kit. Inventory entries are matched by the id of the configured item. UseKit heals
 * through the hero's stats and leaves the inventory alone, while ConsumeSelectedKit consumes from
 * the inventory and does not call UseKit itself.
 */
#include "Game/Meta/Inventory/UseCases/KitItemsUseCases.h"

#include <fmt/format.h>

#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Meta/Inventory/InventoryExtensions.h"
#include "Game/Meta/Inventory/Items/ItemKitComponent.h"
#include "Game/Meta/Inventory/Items/KitRarityProvider.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

namespace {

// The pointer is borrowed from the config service, so use it within the call and don't store it.
// Null when the scene has no context or no service.
const KitRarityProvider* SceneKits() {
    auto context = Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    std::shared_ptr<Gameplay::GameConfigService> configs;
    if (!Corvel::Contexts::GameContextAPI::TryGetGameConfigService(*context, configs) || !configs) return nullptr;
    return configs->KitRarityProvider.get();
}

const char* RarityName(ItemRarity rarity) {
    switch (rarity) {
    case ItemRarity::Common: return "Common";
    case ItemRarity::Uncommon: return "Uncommon";
    case ItemRarity::Rare: return "Rare";
    case ItemRarity::Epic: return "Epic";
    case ItemRarity::Legendary: return "Legendary";
    }
    // Null for a value outside the enumeration; UseKit then logs the number instead.
    return nullptr;
}

} // namespace

bool KitItemsUseCases::TryFindKit(const Inventory& inventory, ItemRarity rarity, InventoryItemPtr& kit) {
    return TryFindKit(inventory, rarity, kit, SceneKits());
}

bool KitItemsUseCases::TryFindKit(const Inventory& inventory, ItemRarity rarity, InventoryItemPtr& kit, const KitRarityProvider* kits) {
    // Cleared first, so that kit is null on each early return.
    kit = nullptr;
    if (!kits) return false;
    const auto it = kits->KitItems.find(rarity);
    if (it == kits->KitItems.end() || !it->second || !it->second->Item()) return false;
    return InventoryExtensions::TryFindItem(inventory, it->second->Item()->Id(), kit);
}

bool KitItemsUseCases::IsKitItem(const InventoryItem& item) { return IsKitItem(item, SceneKits()); }

bool KitItemsUseCases::IsKitItem(const InventoryItem& item, const KitRarityProvider* kits) {
    if (!kits) return false;
    for (const auto& [rarity, config] : kits->KitItems)
        if (config && config->Item() && config->Item()->Id() == item.Id()) return true;
    return false;
}

void KitItemsUseCases::UseKit(const InventoryItem& kitItem, Gameplay::HeroData& heroData) {
    auto kit = kitItem.GetComponent<ItemKitComponent>();
    auto stats = heroData.CommonStats;
    if (!kit || !stats) {
        P::LogError("UseKit: the item is no kit or the hero has no stats: " + kitItem.Id());
        return;
    }
    auto maxHealth = stats->GetStat(HeroUpgrades::HeroUpgradeId::MaxHealth);
    if (!maxHealth) return;
    // The percent is a fraction: a HealPercent of 0.25 with a MaxHealth of 200 heals 50.
    stats->AddHitPoints(GetHealHitPoints(kit->HealPercent(), maxHealth->Stat()->Value()));
    const char* rarity = RarityName(kitItem.Rarity());
    P::Log(fmt::format("Consume kit {0} to hero {1}", rarity ? std::string(rarity) : std::to_string(static_cast<int>(kitItem.Rarity())),
                       heroData.Id));
}

void KitItemsUseCases::ConsumeSelectedKit(Inventory& inventory, ItemRarity itemRarity) { ConsumeSelectedKit(inventory, itemRarity, SceneKits()); }

void KitItemsUseCases::ConsumeSelectedKit(Inventory& inventory, ItemRarity itemRarity, const KitRarityProvider* kits) {
    InventoryItemPtr kit;
    // Without a kit of that rarity nothing is consumed and nothing is logged.
    if (TryFindKit(inventory, itemRarity, kit, kits)) inventory.Consumer().Consume(kit);
}

} // namespace Game::Meta
