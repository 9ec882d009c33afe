/*
 * Describes the loot configs to the type system and spreads a mission's loot over its container
 * lists. Generation clears the lists, places the general loot and then spends each random series'
 * budget; every item ends in the same placement method, which picks a list. GetNextInventoryLoot
 * then hands the lists out through a shared cursor. Generation also resets that cursor, so it
 * belongs before the first list is taken.
 */
#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Game/Gameplay/RegularMissions/Loot/RegularMissionLootConfig.h"
#include "Game/Gameplay/RegularMissions/Loot/RegularMissionLootManager.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

void LootCost::Register(Engine::TypeBuilder<LootCost> type) {
    type.Field("Loot", &LootCost::Loot).Field("ChanceWeight", &LootCost::ChanceWeight).Field("Cost", &LootCost::Cost);
}

void RegularMissionRandomLootConfig::Register(Engine::TypeBuilder<RegularMissionRandomLootConfig> type) {
    type.Field("TotalLootCost", &RegularMissionRandomLootConfig::TotalLootCost)
        .Field("LootCosts", &RegularMissionRandomLootConfig::LootCosts);
}

void RegularMissionLootConfig::Register(Engine::TypeBuilder<RegularMissionLootConfig> type) {
    type.Field("GeneralLoot", &RegularMissionLootConfig::GeneralLoot).Field("RandomLoot", &RegularMissionLootConfig::RandomLoot);
}

namespace {
const Engine::TypeRegistration<LootCost> s_lootCost{"Game::Gameplay::LootCost"};
const Engine::TypeRegistration<RegularMissionRandomLootConfig> s_random{"Game::Gameplay::RegularMissionRandomLootConfig"};
const Engine::TypeRegistration<RegularMissionLootConfig> s_config{"Game::Gameplay::RegularMissionLootConfig"};
} // namespace

RegularMissionLootManager::RegularMissionLootManager(int inventoriesCount) : _inventoriesCount(inventoriesCount < 0 ? 0 : inventoriesCount) {
    // Lists exist from the start, so a placement before the general fill still has somewhere to go.
    CreateLists();
}

void RegularMissionLootManager::CreateLists() {
    // With 3 inventories this makes four empty lists, 0 to 3, the last being the spare. With 0 the
    // spare alone remains, so there is always a list to index.
    _lootForLocation.assign(static_cast<std::size_t>(_inventoriesCount) + 1, ItemList{});
    _nextInventoryIndex = 0;
}

void RegularMissionLootManager::GenerateLootForLocation(const RegularMissionLootConfig& config) {
    CreateLists();
    for (const Meta::Loot& loot : config.GeneralLoot) AddLootForLocation(loot);
    for (const auto& random : config.RandomLoot)
        if (random) SetLootByTotalCost(random->TotalLootCost, random->LootCosts);
}

void RegularMissionLootManager::SetLootByTotalCost(float totalLootCost, const std::vector<LootCost>& lootCosts) {
    if (lootCosts.empty()) return;
    float totalWeight = 0.0f;
    for (const LootCost& lootCost : lootCosts) totalWeight += lootCost.ChanceWeight;

    float budget = totalLootCost;
    while (budget > 0.0f) {
        // Weights are relative and need not add up to 1. With weights 1 and 3, a roll of 2.5 fails
        // 2.5 < 1, drops to 1.5 and picks the second class.
        float r = Engine::Random::Range(0.0f, totalWeight);
        // The first class is the fallback when no comparison succeeds, as when all weights are 0.
        const LootCost* chosen = &lootCosts.front();
        for (const LootCost& lootCost : lootCosts) {
            if (r < lootCost.ChanceWeight) {
                chosen = &lootCost;
                break;
            }
            r -= lootCost.ChanceWeight;
        }
        // One unaffordable draw ends the series, even if a cheaper class would still fit. A budget
        // of 10 with a single class costing 4 goes 10, 6, 2 and stops with 2 unspent.
        if (budget < chosen->Cost) break;
        // A free class would never use the budget up, and an empty one has nothing to give.
        if (chosen->Cost <= 0.0f || chosen->Loot.empty()) {
            P::LogError("Random loot class must cost more than 0 and hold items!");
            break;
        }
        const int index = Engine::Random::Range(0, static_cast<int>(chosen->Loot.size()));
        const auto& itemConfig = chosen->Loot[static_cast<std::size_t>(index)];
        if (itemConfig) AddLootForLocation(itemConfig->Item());
        // A null item config is charged too, so each pass shrinks the budget.
        budget -= chosen->Cost;
    }
}

void RegularMissionLootManager::AddLootForLocation(const Meta::Loot& loot) {
    if (!loot.ItemConfig) return;
    for (int i = 0; i < loot.Count; ++i) AddLootForLocation(loot.ItemConfig->Item());
}

void RegularMissionLootManager::AddLootForLocation(const Meta::InventoryItemPtr& item) {
    if (!item) return;
    const int lists = static_cast<int>(_lootForLocation.size());
    // The random start is never the spare list; only the probing below reaches it. With 3
    // inventories and start 2 the order is 2, 3, 0, 1.
    const int start = _inventoriesCount > 0 ? Engine::Random::Range(0, _inventoriesCount) : 0;
    for (int step = 0; step < lists; ++step) {
        ItemList& list = _lootForLocation[static_cast<std::size_t>((start + step) % lists)];
        if (static_cast<int>(list.size()) < MAX_ITEMS_IN_INVENTORY + 1) {
            list.push_back(item);
            return;
        }
    }
    // When every list is full the item is still kept, taking the starting list past the limit.
    // With 3 inventories that begins at the 21st item.
    _lootForLocation[static_cast<std::size_t>(start)].push_back(item);
    P::LogError("All inventories on Location is full!");
}

RegularMissionLootManager::ItemList RegularMissionLootManager::GetNextInventoryLoot() {
    // Wrapping happens on the next call. The spare is handed out in its turn like the others, and
    // the caller gets a copy of the list.
    if (_nextInventoryIndex >= static_cast<int>(_lootForLocation.size())) _nextInventoryIndex = 0;
    return _lootForLocation[static_cast<std::size_t>(_nextInventoryIndex++)];
}

} // namespace Game::Gameplay
