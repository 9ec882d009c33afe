/*
 * Checks how InventoryUseCases moves, copies, converts, loads and sorts entries between
 * inventories. Each test fills small inventories, runs one operation and compares both sides
 * through Describe, which lists entries in order with their stack counts, so lost or doubled units
 * become visible. Several tests also compare the log or count inventory events, because a refusal
 * is told apart by its message and listeners rely on the number of notifications. The hard
 * currency balance is the one state shared between tests.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Game/Meta/Camp/CampBuildings/Storage/ItemConfigService.h"
#include "Game/Meta/Inventory/Items/ConversionComponent.h"
#include "Game/Meta/Inventory/Items/HardCurrencyComponent.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/Inventory/UseCases/InventoryUseCases.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"
#include "Support/EngineTest.h"

using namespace Game::Meta;
using namespace InventoryTesting;

namespace {

class InventoryUseCasesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The balance is static and outlives a test, while the camp transfer test expects an
        // absolute total, so it has to start from zero.
        Game::Shop::ShopManager::HardCurrency().SetValue(0);
    }
};

} // namespace

TEST_F(InventoryUseCasesTest, TransferMovesOneUnitAsAClone) {
    auto loot = MakeInventory(3);
    auto player = MakeInventory(1);
    loot->AddItems(MakeStack("A", 5), 3);
    auto entry = loot->Items()[0];

    EXPECT_TRUE(InventoryUseCases::TransferItem(entry, player));
    EXPECT_EQ(Describe(*loot), "A:2");
    EXPECT_EQ(Describe(*player), "A:1");
    // The target holds a different object with its own owner, so the caller's reference keeps
    // pointing at the stack left in the loot.
    EXPECT_NE(player->Items()[0], entry);
    EXPECT_EQ(player->Items()[0]->Owner(), player);

    // A full target without a non-full stack of the Id takes nothing.
    auto full = MakeInventory(1);
    full->AddItems(MakeItem("B"), 1);
    EXPECT_FALSE(InventoryUseCases::TransferItem(entry, full));
    EXPECT_EQ(Describe(*loot), "A:2");
    EXPECT_EQ(Describe(*full), "B");
}

TEST_F(InventoryUseCasesTest, TransferRefusesWithoutOwnerTargetOrIntoTheOwner) {
    auto inventory = MakeInventory();
    inventory->AddItems(MakeItem("A"), 1);
    auto entry = inventory->Items()[0];

    EXPECT_FALSE(InventoryUseCases::TransferItem(entry, inventory));
    // Moving an entry into the inventory it is already in is refused silently; the two refusals
    // below each log their reason.
    EXPECT_TRUE(log->Messages().empty());
    EXPECT_FALSE(InventoryUseCases::TransferItem(MakeItem("loose"), inventory));
    EXPECT_FALSE(InventoryUseCases::TransferItem(entry, nullptr));
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Owner inventory is null", "Target inventory is null"}));
    EXPECT_EQ(inventory->Count(), 1);
}

TEST_F(InventoryUseCasesTest, TransferAllEmptiesTheSourceEntryByEntry) {
    auto loot = MakeInventory();
    auto storage = MakeInventory(Inventory::NO_LIMIT, true);
    loot->AddItems(MakeStack("A", 5), 2);
    loot->AddItems(MakeItem("B"), 2);
    int removed = 0;
    loot->OnItemRemoved.Subscribe([&removed](InventoryItemPtr) { ++removed; });

    EXPECT_TRUE(InventoryUseCases::TransferAllItems(loot, storage));

    EXPECT_FALSE(loot->HasItems());
    // One event for each entry, not for each unit: the stack of two A counts once and the two B
    // once each.
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(Describe(*storage), "B B A:2");
    // A lone stack of zero units that lies in no inventory transfers nothing.
    EXPECT_FALSE(InventoryUseCases::TransferAllItems(MakeStack("C", 5, 0), storage));
}

TEST_F(InventoryUseCasesTest, CopyTakesTheWholeEntryAndLeavesTheSource) {
    auto player = MakeInventory();
    auto storage = MakeInventory(Inventory::NO_LIMIT, true);
    player->AddItems(MakeStack("A", 5), 4);
    auto entry = player->Items()[0];

    // Unlike TransferItem, one call takes all 4 units and the player keeps them as well.
    EXPECT_TRUE(InventoryUseCases::CopyItemTo(entry, storage));
    EXPECT_EQ(Describe(*storage), "A:4");
    EXPECT_EQ(Describe(*player), "A:4");
    // Copying into the entry's own inventory is refused, and so is a target with no slots.
    EXPECT_FALSE(InventoryUseCases::CopyItemTo(entry, player));
    EXPECT_FALSE(InventoryUseCases::CopyItemTo(entry, MakeInventory(0)));
}

TEST_F(InventoryUseCasesTest, CampTransferSortsEntriesIntoMoneyMaterialsStorageOrStay) {
    auto metal = MakeConfig(MakeStack("metal", 99, 1));
    auto coins = MakeStack("coin", 100, 15, InventoryItemType::Others);
    coins->AddComponent(std::make_shared<HardCurrencyComponent>());
    auto looseCoin = MakeItem("gem", InventoryItemType::None);
    looseCoin->AddComponent(std::make_shared<HardCurrencyComponent>());
    auto scrap = MakeStack("scrap", 10, 2, InventoryItemType::Resources);
    scrap->AddComponent(std::make_shared<ConversionComponent>(ConversionComponent::IngredientList{{metal, 3}}));
    auto player = MakeInventory();
    // The medicine, which stays, lies before the gem, which leaves, so the transfer has to carry
    // on past an entry it keeps and must not skip one when others are removed around it.
    player->AddItems(coins, 1);
    player->AddItems(scrap, 1);
    player->AddItems(MakeItem("blueprint", InventoryItemType::BluePrints), 1);
    player->AddItems(MakeItem("medicine", InventoryItemType::Consumables), 1);
    player->AddItems(looseCoin, 1);
    auto storage = MakeInventory(Inventory::NO_LIMIT, true);
    std::vector<std::string> removed;
    player->OnItemRemoved.Subscribe([&removed](InventoryItemPtr item) { removed.push_back(item->Id()); });

    InventoryUseCases::TransferToCampStorage(player, storage);

    // The coin stack pays its 15 units and the gem, which is not a stack, counts as 1. The two
    // scrap units become 2 x 3 = 6 metal in the storage.
    EXPECT_EQ(Game::Shop::ShopManager::HardCurrency().Value(), 16);
    EXPECT_EQ(Describe(*storage), "metal:6 blueprint");
    EXPECT_EQ(Describe(*player), "medicine");
    EXPECT_EQ(removed, (std::vector<std::string>{"coin", "scrap", "blueprint", "gem"}));
    // The number in brackets is the balance after the payment, so the two messages also fix the
    // order: coins first, then the gem.
    EXPECT_TRUE(log->Contains("Add money +15 (15)"));
    EXPECT_TRUE(log->Contains("Add money +1 (16)"));
}

TEST_F(InventoryUseCasesTest, SavedStacksAndConversionsComeBackWithExactlyTheirUnits) {
    // Prototypes that bring 3 units each when added by prototype.
    ItemConfigService configs;
    configs.ItemConfigs = {MakeConfig(MakeStack("ammo", 99, 3)), MakeConfig(MakeItem("B"))};
    auto inventory = MakeInventory();
    // The saved 6 means units, not copies of the prototype: multiplying by its 3 units would give
    // 18 ammo.
    InventoryUseCases::AddToInventory({{"ammo", ItemRarity::Common, 6}, {"B", ItemRarity::Common, 2}}, *inventory, &configs);
    EXPECT_EQ(Describe(*inventory), "ammo:6 B B");

    auto scrap = MakeStack("scrap", 10, 2);
    scrap->AddComponent(std::make_shared<ConversionComponent>(ConversionComponent::IngredientList{{configs.ItemConfigs[0], 4}}));
    auto bench = MakeInventory();
    bench->AddItems(scrap, 1);
    InventoryUseCases::ConverseItem(*bench, bench->Items()[0]);
    EXPECT_EQ(Describe(*bench), "ammo:8"); // 2 x 4

    auto player = MakeInventory();
    player->AddItems(scrap, 1);
    auto storage = MakeInventory(Inventory::NO_LIMIT, true);
    // Camp transfer converts as well, so the same 2 x 4 = 8 is checked on this second route.
    InventoryUseCases::TransferToCampStorage(player, storage);
    EXPECT_EQ(Describe(*storage), "ammo:8");

    // The exact form other code (crafting results) adds through.
    auto target = MakeInventory();
    int changes = 0;
    target->OnCountChanged.Subscribe([&changes](int) { ++changes; });
    target->AddItemUnits(configs.ItemConfigs[0]->InstantiateItem(), 5);
    target->AddItemUnits(MakeItem("B"), 2);
    EXPECT_EQ(Describe(*target), "ammo:5 B B");
    // One notification for each AddItemUnits call, even though the two B become two separate
    // entries.
    EXPECT_EQ(changes, 2);
}

TEST_F(InventoryUseCasesTest, WhatTheCampStorageCannotTakeStaysWithThePlayer) {
    auto player = MakeInventory();
    player->AddItems(MakeItem("blueprint", InventoryItemType::BluePrints), 1);
    player->AddItems(MakeStack("A", 5, 2), 1);
    // The single slot already holds another Id, so nothing can be added or merged. A blueprint
    // would otherwise move to the storage; here it must remain, and A must keep both units.
    auto storage = MakeInventory(1);
    storage->AddItems(MakeItem("stone"), 1);

    InventoryUseCases::TransferToCampStorage(player, storage);

    EXPECT_EQ(Describe(*storage), "stone");
    EXPECT_EQ(Describe(*player), "blueprint A:2");
}

TEST_F(InventoryUseCasesTest, AStaleEntryTransfersNothing) {
    auto loot = MakeInventory();
    auto player = MakeInventory();
    // Two equal entries make the difference visible: a search by Id would find the second B and
    // move it as well, while a check of the entry itself refuses.
    loot->AddItems(MakeItem("B"), 2);
    auto first = loot->Items()[0];
    EXPECT_TRUE(InventoryUseCases::TransferItem(first, player));
    // `first` has left; the second B is still there, but this reference moves nothing more.
    EXPECT_FALSE(InventoryUseCases::TransferItem(first, player));
    EXPECT_EQ(Describe(*loot), "B");
    EXPECT_EQ(Describe(*player), "B");
}

TEST_F(InventoryUseCasesTest, ConversionReplacesTheEntryByItsIngredients) {
    auto metal = MakeConfig(MakeStack("metal", 99, 1));
    auto wire = MakeConfig(MakeItem("wire"));
    auto scrap = MakeStack("scrap", 10, 2);
    scrap->AddComponent(std::make_shared<ConversionComponent>(ConversionComponent::IngredientList{{metal, 3}, {wire, 1}}));
    auto inventory = MakeInventory();
    inventory->AddItems(scrap, 1);
    inventory->AddItems(MakeItem("stone"), 1);

    // Two scrap units give 2 x 3 metal in one stack and 2 x 1 wire as two entries, since wire does
    // not stack. Stone has no conversion and is passed over without a message; the single log line
    // below comes from the direct call.
    InventoryUseCases::ConverseAllItemsInInventory(*inventory);
    EXPECT_EQ(Describe(*inventory), "stone metal:6 wire wire");

    InventoryUseCases::ConverseItem(*inventory, inventory->Items()[0]);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Item don't have ConversionComponent: stone"}));
}

TEST_F(InventoryUseCasesTest, LoadingRecordsSkipsUnknownIdsAndKeepsGoing) {
    ItemConfigService configs;
    configs.ItemConfigs = {MakeConfig(MakeStack("A", 5, 1)), MakeConfig(MakeItem("B"))};
    configs.ItemConfigs[0]->Item()->SetRarity(ItemRarity::Rare);
    auto inventory = MakeInventory(3);
    const std::vector<InventoryItemData> records{
        {"A", ItemRarity::Common, 7}, {"gone", ItemRarity::Common, 1}, {"B", ItemRarity::Epic, 2}, {"A", ItemRarity::Common, 9}};

    // With three slots and stacks of 5, the first record gives A:5 A:2, the unknown one is
    // skipped, and B takes the last slot with one of its two units. The final 9 A can top up A:2
    // by 3; the other 6 find no room and are dropped without a message.
    InventoryUseCases::AddToInventory(records, *inventory, &configs);

    EXPECT_EQ(Describe(*inventory), "A:5 A:5 B");
    // The rarity comes from the config: the record says Common, the item is Rare.
    EXPECT_EQ(inventory->Items()[0]->Rarity(), ItemRarity::Rare);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Item config gone didn't find in item config service"}));
}

TEST_F(InventoryUseCasesTest, SortingIsStableAndDescending) {
    auto a = MakeStack("A", 9, 1);
    auto b = MakeStack("B", 9, 5);
    auto c = MakeStack("C", 9, 5);
    a->SetRarity(ItemRarity::Rare);
    c->SetRarity(ItemRarity::Legendary);
    const std::vector<InventoryItemPtr> items{a, b, c};

    // B and C tie at 5 units and keep their input order. By rarity, C and A move ahead of B, whose
    // rarity was left at its default.
    EXPECT_EQ(InventoryUseCases::GetSortedItems(items, ItemsSortType::Quantity), (std::vector<InventoryItemPtr>{b, c, a}));
    EXPECT_EQ(InventoryUseCases::GetSortedItems(items, ItemsSortType::Rarity), (std::vector<InventoryItemPtr>{c, a, b}));
    EXPECT_THROW(InventoryUseCases::GetSortedItems(items, static_cast<ItemsSortType>(7)), Engine::ArgumentOutOfRangeException);
    int count = -1;
    // For an item that is not a stack, the Try form returns false and overwrites the -1 with 0,
    // whereas GetItemCount treats the same item as one unit.
    EXPECT_FALSE(InventoryUseCases::TryGetItemCount(*MakeItem("plain"), count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(InventoryUseCases::GetItemCount(*MakeItem("plain")), 1);
}
