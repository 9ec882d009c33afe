/*
 * Pins down how an inventory stacks, limits, removes, consumes and finds items, and which events
 * it raises while doing so. Most tests fill an inventory from prototype items, attach an event
 * journal, make one call, and compare a text of the entries and the journal with exact
 * expectations. Because the journal is compared as an ordered list, the order and number of events
 * are part of the contract. The last test covers the separate adder, which follows stricter rules
 * than the inventory itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Meta/Inventory/InventoryExtensions.h"
#include "Game/Meta/Inventory/InventoryItemAdder.h"
#include "Game/Meta/Inventory/Items/InventoryItemsList.h"
#include "Game/Meta/Inventory/TestItems.h"

using namespace Game::Meta;
using namespace InventoryTesting;

namespace {

// Journals every event of an inventory as text.
struct EventLog {
    std::vector<std::string> lines;

    // The handlers keep this pointer, so a log must not be copied or moved and has to live as long
    // as its inventory raises events. Tests create it after the setup calls, so the journal starts
    // with the call under test.
    explicit EventLog(Inventory& inventory) {
        inventory.OnItemAdded.Subscribe([this](InventoryItemPtr item) { lines.push_back("added " + Text(item)); });
        inventory.OnItemRemoved.Subscribe([this](InventoryItemPtr item) { lines.push_back("removed " + item->Id()); });
        inventory.OnItemConsumed.Subscribe([this](InventoryItemPtr item) { lines.push_back("consumed " + item->Id()); });
        inventory.OnItemCountChanged.Subscribe([this](InventoryItemPtr item, int oldCount, int newCount) {
            lines.push_back("count " + item->Id() + " " + std::to_string(oldCount) + "->" + std::to_string(newCount));
        });
        inventory.OnCountChanged.Subscribe([this](int count) { lines.push_back("entries " + std::to_string(count)); });
    }

    // Formats the item at the moment of the event, so an "added" line shows the count the stack
    // had when it was announced, not a later one.
    static std::string Text(const InventoryItemPtr& item) {
        auto stack = item->GetComponent<StackableComponent>();
        return stack ? item->Id() + ":" + std::to_string(stack->Count()) : item->Id();
    }

    // Hands over the lines and leaves the journal empty, so each check covers just what happened
    // since the one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

} // namespace

TEST(Inventory, StackingFillsStacksInOrderThenOpensNewOnesAndDropsTheRest) {
    auto inventory = MakeInventory(2);
    auto a = MakeStack("A", 5);
    EventLog events(*inventory);

    // Two entries of 5 hold 10 of the 12 units and the other 2 are dropped without an error. The
    // entry count is announced once, after both stacks.
    inventory->AddItems(a, 12);

    EXPECT_EQ(Describe(*inventory), "A:5 A:5");
    EXPECT_EQ(events.Take(), (Lines{"added A:5", "added A:5", "entries 2"}));
    // The entries are copies owned by the inventory. The prototype stays outside and can be used
    // again for further calls.
    EXPECT_NE(inventory->Items()[0], a);
    EXPECT_EQ(inventory->Items()[0]->Owner(), inventory);
}

TEST(Inventory, ExistingNonFullStacksAreFilledBeforeANewOne) {
    auto inventory = MakeInventory(4);
    auto a = MakeStack("A", 5);
    inventory->AddItems(a, 5);
    inventory->AddItems(MakeStack("B", 5), 1);
    inventory->AddItems(a, 3);
    ASSERT_EQ(Describe(*inventory), "A:5 B:1 A:3");
    EventLog events(*inventory);

    // The first A is full and the second has room for 2, so the 4 units split into 3->5 and a new
    // stack of 2 behind it.
    inventory->AddItems(a, 4);

    EXPECT_EQ(Describe(*inventory), "A:5 B:1 A:5 A:2");
    EXPECT_EQ(events.Take(), (Lines{"count A 3->5", "added A:2", "entries 4"}));
}

TEST(Inventory, StackablePrototypeCountMultipliesTheUnitsAdded) {
    auto inventory = MakeInventory();
    // The prototype holds 3 units and is added twice, giving 6 in one stack. Plain items do not
    // stack, so each of the three below takes an entry of its own.
    inventory->AddItems(MakeStack("A", 10, 3), 2);
    EXPECT_EQ(Describe(*inventory), "A:6");
    inventory->AddItems(MakeItem("plain"), 3);
    EXPECT_EQ(Describe(*inventory), "A:6 plain plain plain");
}

TEST(Inventory, UnlimitedStacksHoldEverythingInOneEntry) {
    auto storage = MakeInventory(Inventory::NO_LIMIT, true);
    auto a = MakeStack("A", 5);
    storage->AddItems(a, 1000);
    storage->AddItems(a, 7);
    ASSERT_EQ(storage->Count(), 1);
    EXPECT_EQ(StackCount(storage->Items()[0]), 1007);
    EXPECT_EQ(storage->Items()[0]->GetComponent<StackableComponent>()->MaxCount(), Inventory::INFINITY_STACK);
    // The limit is lifted on the stored copy. The prototype keeps its 5 and would still stack
    // normally in another inventory.
    EXPECT_EQ(a->GetComponent<StackableComponent>()->MaxCount(), 5);
}

TEST(Inventory, CapacityTestFollowsTheEntryLimit) {
    auto noLimit = MakeInventory(Inventory::NO_LIMIT);
    EXPECT_TRUE(noLimit->CanAddItem(MakeItem("x")));

    auto closed = MakeInventory(0);
    EXPECT_FALSE(closed->CanAddItem(MakeItem("x")));
    closed->AddItems(MakeItem("x"), 1);
    EXPECT_EQ(closed->Count(), 0);

    // A limit of 0 opens no entry, but a non-full stack of the Id still takes units.
    auto full = MakeInventory(1);
    auto a = MakeStack("A", 5);
    full->AddItems(a, 2);
    // Lowering the limit does not throw out the entry already held. It can still grow from 2 to 5,
    // and the other 7 of the 10 units are dropped because no new entry may open.
    full->SetSize(0);
    EXPECT_TRUE(full->CanAddItem(a));
    EXPECT_FALSE(full->CanAddItem(MakeStack("B", 5)));
    full->AddItems(a, 10);
    EXPECT_EQ(Describe(*full), "A:5");
}

TEST(Inventory, StackThatHoldsNothingIsRefused) {
    auto inventory = MakeInventory(3);
    // A maximum of 0 means no stack could take even one unit, so the call has to end without
    // opening entries, however many units are asked for.
    inventory->AddItems(MakeStack("A", 0), 4);
    EXPECT_EQ(inventory->Count(), 0);
}

TEST(Inventory, ItemsListStopsAtTheFirstLootThatDoesNotFit) {
    auto inventory = MakeInventory(2);
    auto a = MakeConfig(MakeStack("A", 5));
    inventory->AddItems(*a, 4);
    inventory->AddItems(*MakeConfig(MakeItem("B")), 1);
    ASSERT_EQ(Describe(*inventory), "A:4 B");
    InventoryItemsList list;
    // The first loot tops A up from 4 to 5. C then finds both entries in use, and adding ends
    // there, with one entry count event for the whole list.
    list.Loots = {Loot(a, 1), Loot(MakeConfig(MakeItem("C")), 1), Loot(a, 1)};
    EventLog events(*inventory);

    inventory->AddItems(list);

    EXPECT_EQ(Describe(*inventory), "A:5 B");
    EXPECT_EQ(events.Take(), (Lines{"count A 4->5", "entries 2"}));
}

TEST(Inventory, ConfigAndListFormsRaiseNoEntryCountEvent) {
    auto inventory = MakeInventory();
    EventLog events(*inventory);
    auto config = MakeConfig(MakeItem("A"));
    inventory->AddItems(*config, 2);
    inventory->AddItems(std::vector<InventoryItemConfigPtr>{config, MakeConfig(MakeStack("B", 5, 2))});
    inventory->AddItems(std::vector<InventoryItemPtr>{MakeItem("C")});
    EXPECT_EQ(Describe(*inventory), "A A A B:2 C");
    EXPECT_EQ(events.Take(), (Lines{"added A", "added A", "added A", "added B:2", "added C"}));

    // Adding zero units changes nothing, yet this form still announces the entry count. The config
    // and vector forms above raise no such event even when they do add entries.
    inventory->AddItems(MakeItem("D"), 0);
    EXPECT_EQ(events.Take(), (Lines{"entries 5"}));
}

TEST(Inventory, RemovalByPrototypeTakesFromTheLastEntryOfTheId) {
    auto inventory = MakeInventory();
    auto a = MakeStack("A", 2);
    inventory->AddItems(a, 2);
    inventory->AddItems(MakeItem("B"), 1);
    inventory->AddItems(MakeStack("A", 4), 4);
    ASSERT_EQ(Describe(*inventory), "A:2 B A:4");
    EventLog events(*inventory);

    // The prototype is matched by Id alone: its maximum of 2 differs from the last stack's 4, and
    // the unit still comes from that last stack.
    EXPECT_TRUE(inventory->RemovePrototypeItem(a));
    EXPECT_EQ(Describe(*inventory), "A:2 B A:3");
    EXPECT_EQ(events.Take(), (Lines{"count A 4->3", "entries 3"}));

    // The last unit of a stack leaves the list: removal only.
    EXPECT_TRUE(inventory->RemovePrototypeItems(a, 3));
    EXPECT_EQ(Describe(*inventory), "A:2 B");
    EXPECT_EQ(events.Take(), (Lines{"count A 3->2", "entries 3", "count A 2->1", "entries 3", "removed A", "entries 2"}));

    // Nothing matches, so the result is false, but the entry count is announced all the same.
    EXPECT_FALSE(inventory->RemovePrototypeItem(MakeItem("missing")));
    EXPECT_EQ(events.Take(), (Lines{"entries 2"}));
}

TEST(Inventory, RemovingMoreUnitsThanHeldTakesNoneAndReportsFalse) {
    auto inventory = MakeInventory();
    auto a = MakeStack("A", 3);
    inventory->AddItems(a, 4); // A:3 A:1
    inventory->AddItems(MakeItem("B"), 1);
    EventLog events(*inventory);

    // The two stacks hold 3 + 1 = 4 units together. Asking for 5 must fail before the first unit
    // is taken, which the unchanged entries and the empty journal prove.
    EXPECT_FALSE(inventory->RemovePrototypeItems(a, 5));
    EXPECT_FALSE(inventory->RemovePrototypeItems(MakeItem("missing"), 2));
    // Removal through an entry counts that entry alone: it holds 3, so 4 is refused although the
    // Id has 4 in total. A plain entry counts as 1.
    EXPECT_FALSE(inventory->RemoveExistItems(inventory->Items()[0], 4));
    EXPECT_FALSE(inventory->RemoveExistItems(inventory->Items()[2], 2));
    EXPECT_EQ(Describe(*inventory), "A:3 A:1 B");
    EXPECT_TRUE(events.Take().empty());

    EXPECT_TRUE(inventory->RemovePrototypeItems(a, 4));
    EXPECT_TRUE(inventory->RemoveExistItems(inventory->Items()[0], 1));
    EXPECT_EQ(Describe(*inventory), "");
    // Removing zero units succeeds, even from an inventory that is empty by now.
    EXPECT_TRUE(inventory->RemovePrototypeItems(a, 0));
}

TEST(Inventory, RemovalThroughAnEntryThatLeftChangesNothing) {
    auto inventory = MakeInventory();
    // The kit carries the Consumable flag, so when ConsumeItem refuses it later, the reason is
    // that it left the inventory and not a missing flag.
    inventory->AddItems(MakeStack("kit", 5, 1, InventoryItemType::Consumables, InventoryItemFlags::Consumable), 3);
    inventory->AddItems(MakeItem("B"), 2);
    auto stale = inventory->Items()[0];
    auto plain = inventory->Items()[1];
    ASSERT_TRUE(inventory->DeleteItem(stale));
    ASSERT_TRUE(inventory->RemoveExistItem(plain));
    ASSERT_EQ(Describe(*inventory), "B");
    // A copy that is no entry is as stale as an entry that left.
    auto copy = inventory->Items()[0]->Clone();
    EventLog events(*inventory);

    for (const InventoryItemPtr& gone : {stale, plain, copy}) {
        EXPECT_FALSE(inventory->RemoveExistItem(gone));
        EXPECT_FALSE(inventory->RemoveExistItems(gone, 1));
        EXPECT_FALSE(inventory->DeleteItem(gone));
        EXPECT_FALSE(inventory->ConsumeItem(gone));
    }
    EXPECT_EQ(Describe(*inventory), "B");
    // Deleting takes the entry out of the list without touching its count, and the refused calls
    // do not lower it either.
    EXPECT_EQ(StackCount(stale), 3);
    EXPECT_TRUE(events.Take().empty());
}

TEST(Inventory, RemovalOfAnEntryTakesFromThatEntry) {
    auto inventory = MakeInventory();
    inventory->AddItems(MakeStack("A", 3), 6);
    inventory->AddItems(MakeItem("B"), 2);
    auto first = inventory->Items()[0];
    auto plain = inventory->Items()[2];
    EventLog events(*inventory);

    // Takes from the given stack, 3 down to 1, although a later stack of the same Id exists.
    // Removal by prototype would have started with that later one.
    EXPECT_TRUE(inventory->RemoveExistItems(first, 2));
    EXPECT_TRUE(inventory->RemoveExistItem(plain));
    EXPECT_EQ(Describe(*inventory), "A:1 A:3 B");
    EXPECT_EQ(events.Take(), (Lines{"count A 3->2", "entries 4", "count A 2->1", "entries 4", "removed B", "entries 3"}));
    EXPECT_FALSE(inventory->RemoveExistItem(MakeItem("C")));
    EXPECT_FALSE(inventory->RemoveExistItem(nullptr));
}

TEST(Inventory, DeleteTakesTheWholeEntryAndClearGoesLastFirst) {
    auto inventory = MakeInventory();
    inventory->AddItems(MakeStack("A", 9), 9);
    inventory->AddItems(MakeItem("B"), 1);
    inventory->AddItems(MakeItem("C"), 1);
    EventLog events(*inventory);

    // A deleted stack of 9 raises one removal and no count changes, unlike taking its units out
    // one by one.
    EXPECT_TRUE(inventory->DeleteItem(inventory->Items()[0]));
    EXPECT_EQ(events.Take(), (Lines{"removed A", "entries 2"}));
    inventory->AddItems(MakeItem("D"), 1);
    events.Take();

    // Clear announces the shrinking entry count after each removal, so listeners see 2, 1 and 0
    // and not just the final state.
    inventory->Clear();
    EXPECT_FALSE(inventory->HasItems());
    EXPECT_EQ(events.Take(), (Lines{"removed D", "entries 2", "removed C", "entries 1", "removed B", "entries 0"}));
}

TEST(Inventory, ConsumingNeedsTheConsumableFlag) {
    auto inventory = MakeInventory();
    inventory->AddItems(MakeStack("kit", 5, 1, InventoryItemType::Consumables, InventoryItemFlags::Consumable), 2);
    inventory->AddItems(MakeItem("stone"), 1);
    EventLog events(*inventory);

    EXPECT_FALSE(inventory->ConsumeItem(inventory->Items()[1]));
    EXPECT_TRUE(events.Take().empty());

    // Consuming takes one unit through the usual removal events and raises its own event last. For
    // the final unit the entry is therefore already gone when "consumed" arrives.
    EXPECT_TRUE(inventory->ConsumeItem(inventory->Items()[0]));
    EXPECT_EQ(events.Take(), (Lines{"count kit 2->1", "entries 2", "consumed kit"}));
    EXPECT_TRUE(inventory->ConsumeItem(inventory->Items()[0]));
    EXPECT_EQ(events.Take(), (Lines{"removed kit", "entries 1", "consumed kit"}));
}

TEST(Inventory, CountingSumsStacksAndPlainEntriesOfTheId) {
    auto inventory = MakeInventory();
    auto a = MakeStack("A", 3);
    inventory->AddItems(a, 5);
    inventory->AddItems(MakeItem("B"), 3);
    // The 5 units lie in two stacks of 3 and 2, so the count has to add stacks up. HasItems
    // accepts exactly that number and refuses one more.
    EXPECT_EQ(inventory->GetItemCount(a), 5);
    EXPECT_EQ(inventory->GetItemCount(MakeItem("B")), 3);
    EXPECT_EQ(inventory->GetItemCount(MakeItem("C")), 0);
    EXPECT_TRUE(InventoryExtensions::HasItems(*inventory, a, 5));
    EXPECT_FALSE(InventoryExtensions::HasItems(*inventory, a, 6));
}

TEST(Inventory, LookUpsGoById) {
    auto inventory = MakeInventory();
    inventory->AddItems(MakeItem("A", InventoryItemType::Consumables), 1);
    inventory->AddItems(MakeItem("B", InventoryItemType::Resources), 1);
    inventory->AddItems(MakeItem("A", InventoryItemType::Consumables), 1);
    const auto& items = inventory->Items();

    InventoryItemPtr found;
    EXPECT_TRUE(inventory->TryGetLastItem(MakeItem("A"), found));
    EXPECT_EQ(found, items[2]);
    EXPECT_TRUE(InventoryExtensions::TryFindItem(*inventory, "A", found));
    EXPECT_EQ(found, items[0]);
    // A failed search also clears the output, so the item found by the previous call does not
    // linger in it.
    EXPECT_FALSE(InventoryExtensions::TryFindItem(*inventory, "Z", found));
    EXPECT_EQ(found, nullptr);
    auto isA = [](const InventoryItemPtr& item) { return item->Id() == "A"; };
    EXPECT_TRUE(InventoryExtensions::FindLastItem(*inventory, isA, found));
    EXPECT_EQ(found, items[2]);
    EXPECT_EQ(inventory->GetItems(InventoryItemType::Consumables), (std::vector<InventoryItemPtr>{items[0], items[2]}));
    EXPECT_TRUE(Inventory::IsEqualItem(items[0], items[2]));
    EXPECT_FALSE(Inventory::IsEqualItem(items[0], items[1]));
    EXPECT_TRUE(InventoryExtensions::FlagsExists(*MakeStack("S", 1), InventoryItemFlags::Stackable));
    // With several flags asked for, the item must have all of them; being stackable alone is not
    // enough.
    EXPECT_FALSE(InventoryExtensions::FlagsExists(*MakeStack("S", 1), InventoryItemFlags::Stackable | InventoryItemFlags::Consumable));
}

TEST(InventoryItemAdder, TakesNothingWithoutALimitAndOneClonePerLoot) {
    auto inventory = MakeInventory(Inventory::NO_LIMIT);
    InventoryItemAdder adder(*inventory);
    // The adder refuses an inventory with no limit, although the inventory itself would accept the
    // item when asked directly. It needs a set size before it adds.
    adder.AddItem(MakeItem("A"));
    EXPECT_EQ(inventory->Count(), 0);

    inventory->SetSize(5);
    InventoryItemsList list;
    // The loot counts 4 and 3 are ignored: one copy per loot goes in, so the result is "A:1 B" and
    // not A:4 with three B entries.
    list.Loots = {Loot(MakeConfig(MakeStack("A", 9)), 4), Loot(MakeConfig(MakeItem("B")), 3)};
    adder.AddItems(list);
    EXPECT_EQ(Describe(*inventory), "A:1 B");
    EXPECT_EQ(inventory->Items()[1]->Owner(), inventory);
}
