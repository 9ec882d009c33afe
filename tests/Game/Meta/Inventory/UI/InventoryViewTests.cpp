/*
 * Tests how a grid of cards follows an inventory. A presenter binds an inventory to the view, and
 * from then on changes to entries, counts or the size limit must show in the cards without further
 * calls. Most checks compare the Grid text, where a dash stands for a card without an item. Two
 * presenters are covered: the general one, bound through Init, and the storage one, which sits on
 * the view's object and follows its active state.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Localization/Localization.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInventoryPresenter.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/Inventory/UI/InventoryItemPresenter.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Game/Meta/Inventory/UI/ViewFixture.h"
#include "Support/EngineTest.h"

namespace {

using namespace InventoryTesting;
using Engine::LogLevel;

// The storage presenter sits on the view's object.
const std::string VIEW = ViewJson("Bag", R"(,
    {"$type": "Game::Meta::CampStorageInventoryPresenter", "$id": "follower", "inventoryView": {"$ref": "view"}})", "");

// Builds a fresh view from JSON for each test and keeps its root object, which the storage test
// switches on and off.
class InventoryViewTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Instantiate(VIEW);
        // If building failed, the first log entry is used as the message; the check for an empty
        // log keeps the message itself from reading past the end.
        ASSERT_NE(root, nullptr) << (log->Entries().empty() ? "" : log->Entries()[0].message);
        view = root->GetComponent<Game::Meta::InventoryView>();
    }

    std::string Grid() const { return InventoryTesting::Grid(*view); }

    // A new prototype is made for both calls, so the entry is found by what it is and not by
    // pointer. The result is the inventory's own entry, which tests later pass to DeleteItem.
    InventoryItemPtr Add(const std::shared_ptr<Inventory>& inventory, const std::string& id, int units = 1) {
        inventory->AddItemUnits(MakeStack(id, 10), units);
        InventoryItemPtr entry;
        inventory->TryGetLastItem(MakeStack(id, 10), entry);
        return entry;
    }

    static std::string CountOf(const InventoryView::CardPtr& card) {
        // The count text is expected as the card's first child object; reordering the card's
        // children would break this helper. A hidden text reads as "".
        auto text = card->GameObject()->ChildObjects()[0];
        return text->ActiveSelf() ? text->GetComponent<Engine::UI::Text>()->GetText() : "";
    }

    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<Game::Meta::InventoryView> view;
};

TEST_F(InventoryViewTest, AFillEmptyGridKeepsEntriesInTheirSlotsAsItemsComeAndGoAndFollowsMaxCount)
{
    auto bag = MakeInventory(6);
    auto scrap = Add(bag, "scrap");
    Add(bag, "wire");
    Add(bag, "kit");
    InventoryItemPresenter presenter;
    // Set before Init, since binding builds the first set of cards and has to know whether free
    // slots get one.
    presenter.SetFillEmpty(true);
    presenter.Init(bag, view);
    EXPECT_EQ(Grid(), "scrap wire kit - - -");

    // The freed card stays in place instead of the others moving up, and the next new entry takes
    // that first free slot, not one at the end.
    bag->DeleteItem(scrap);
    EXPECT_EQ(Grid(), "- wire kit - - -");
    EXPECT_EQ(view->ItemCards()[0]->Item(), nullptr) << "a free slot forgets the entry that left";

    Add(bag, "tape");
    EXPECT_EQ(Grid(), "tape wire kit - - -");

    // Growing to 8 adds two blank cards at the end and shrinking to 5 takes three away; the three
    // filled cards keep their places.
    bag->SetSize(8);
    EXPECT_EQ(Grid(), "tape wire kit - - - - -");
    bag->SetSize(5);
    EXPECT_EQ(Grid(), "tape wire kit - -");
}

TEST_F(InventoryViewTest, AGridWithoutAFreeSlotStillShowsANewEntry)
{
    auto bag = MakeInventory(2);
    Add(bag, "scrap");
    Add(bag, "wire");
    InventoryItemPresenter presenter;
    presenter.SetFillEmpty(true);
    presenter.Init(bag, view);
    // The limit drops below the number of entries, so the card of "wire" goes. Lifting the limit
    // does not bring it back, yet a new entry still gets a card.
    bag->SetSize(1);
    EXPECT_EQ(Grid(), "scrap");
    bag->SetSize(Inventory::NO_LIMIT);
    Add(bag, "tape");
    EXPECT_EQ(Grid(), "scrap tape");

    auto tight = MakeInventory(3);
    Add(tight, "a");
    Add(tight, "b");
    presenter.Init(tight, view);
    EXPECT_EQ(Grid(), "a b -");
    tight->MaxCount()->SetValue(3);
    // Called on the view directly while the inventory's limit stays at 3, so the grid and the
    // inventory disagree. The entry "c" then finds no free card; the missing view is logged as an
    // error and a card is still added for it.
    view->FillEmpty(2);
    Add(tight, "c");
    EXPECT_EQ(Grid(), "a b c");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "View is not found"));
}

TEST_F(InventoryViewTest, WithoutALimitOrFillEmptyEachEntryHasOneCardAndRemovalTakesItAway)
{
    // Two ways to the same result: a limit of 4 without filling, and filling without a limit.
    // Neither gives blank cards, so deleting an entry removes its card and the rest close up.
    for (const bool fillEmpty : {false, true}) {
        auto bag = MakeInventory(fillEmpty ? Inventory::NO_LIMIT : 4);
        auto scrap = Add(bag, "scrap");
        Add(bag, "wire");
        InventoryItemPresenter presenter;
        presenter.SetFillEmpty(fillEmpty);
        presenter.Init(bag, view);
        EXPECT_EQ(Grid(), "scrap wire") << fillEmpty;
        bag->DeleteItem(scrap);
        EXPECT_EQ(Grid(), "wire") << fillEmpty;
    }
}

TEST_F(InventoryViewTest, RebindingLetsGoOfTheFormerInventoryAndIgnoredTypesGetNoCard)
{
    auto first = MakeInventory();
    auto second = MakeInventory();
    Add(first, "scrap");
    second->AddItemUnits(MakeStack("plans", 10, 1, InventoryItemType::BluePrints), 1);
    Add(second, "wire");
    InventoryItemPresenter presenter;
    presenter.Init(first, view);
    // Takes effect with the next Init, where "plans" is the first entry of the second inventory
    // and still gets no card.
    presenter.SetIgnoreType(InventoryItemType::BluePrints);
    presenter.Init(second, view);
    EXPECT_EQ(Grid(), "wire");
    // Adding to and then clearing the former inventory would change the grid if the presenter were
    // still subscribed to it.
    Add(first, "tape");
    first->Clear();
    EXPECT_EQ(Grid(), "wire");
    Add(second, "tape");
    EXPECT_EQ(Grid(), "wire tape");
}

// A single unit shows no number. Adding 4 more to the 1 scrap stays within the stack limit of 10,
// so the same entry and the same card go to 5.
TEST_F(InventoryViewTest, CardsShowACountOnlyAboveOneAndFollowCountChanges)
{
    auto bag = MakeInventory();
    auto scrap = Add(bag, "scrap");
    Add(bag, "wire", 2);
    InventoryItemPresenter presenter;
    presenter.Init(bag, view);
    EXPECT_EQ(CountOf(view->ItemCards()[0]), "");
    EXPECT_EQ(CountOf(view->ItemCards()[1]), "2");
    Add(bag, "scrap", 4);
    EXPECT_EQ(CountOf(view->ItemCards()[0]), "5");
}

TEST_F(InventoryViewTest, ClicksReachTheViewOnlyFromFilledCardsAndOnlyAddViewReportsANewCard)
{
    std::vector<std::string> clicked;
    int added = 0;
    // A click passed on from a blank card would be recorded as "-", so the comparison below
    // catches it instead of crashing on a null item.
    auto onClick = [&](InventoryView::CardPtr card) { clicked.push_back(card->Item() ? card->Item()->Id() : "-"); };
    auto onAdded = [&](InventoryView::CardPtr) { ++added; };
    view->OnItemViewClicked.Subscribe(Engine::Action<InventoryView::CardPtr>(onClick));
    view->OnItemViewAdded.Subscribe(Engine::Action<InventoryView::CardPtr>(onAdded));

    auto bag = MakeInventory(3);
    auto scrap = Add(bag, "scrap");
    InventoryItemPresenter presenter;
    presenter.SetFillEmpty(true);
    presenter.Init(bag, view);
    Add(bag, "wire");
    EXPECT_EQ(added, 0) << "filling free slots adds no card";
    // Leaves blank, wire, blank. Every card is then clicked and just the filled one may reach the
    // view's event.
    bag->DeleteItem(scrap);
    for (const auto& card : view->ItemCards()) card->OnClick();
    EXPECT_EQ(clicked, (std::vector<std::string>{"wire"}));

    // Adding a view directly appends a card even though free ones exist, which is the case that
    // raises the added event. The deleted entry is still alive here through the local pointer.
    view->AddView(scrap);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(Grid(), "- wire - scrap");
}

TEST_F(InventoryViewTest, TheStoragePresenterFollowsItsInventoryOnlyWhileEnabled)
{
    Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {"UI.Items_Count_Format": {"English": "x{0}"}}})", "test");
    auto storage = MakeInventory();
    auto follower = root->GetComponent<Game::Meta::CampStorageInventoryPresenter>();
    follower->Construct(storage, view);
    // The presenter's object already exists when Construct hands over the storage, so it is
    // switched off and on to make the presenter start following with that storage in place.
    root->SetActive(false);
    root->SetActive(true);

    auto scrap = Add(storage, "scrap");
    Add(storage, "wire");
    EXPECT_EQ(Grid(), "scrap wire");
    Add(storage, "scrap", 4);
    // The count goes through the loaded format here, so 1 plus 4 units reads "x5" and not a bare
    // number.
    EXPECT_EQ(view->ItemCards()[0]->GameObject()->ChildObjects()[0]->GetComponent<Engine::UI::Text>()->GetText(), "x5");
    storage->DeleteItem(scrap);
    EXPECT_EQ(Grid(), "wire");

    // While the object is inactive, changes to the storage must not reach the grid.
    root->SetActive(false);
    Add(storage, "tape");
    EXPECT_EQ(Grid(), "wire");
}

} // namespace
