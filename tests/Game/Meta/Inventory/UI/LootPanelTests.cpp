/*
 * Tests the loot panel: opening it on a container, selecting cards, moving items into the player's
 * bag and describing the selected item. Construct binds the panel to one loot inventory with a
 * title key, OpenInventory shows it, and the take buttons move units from there into the target
 * inventory set by the fixture. The grid, the buttons and the description are then read back from
 * the objects built from JSON. The last test uses no panel and covers the events a scene container
 * raises for being empty or not.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Localization/Localization.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Inventory/SceneInventory/SceneInventory.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/Inventory/UI/InventoryIsEmptyEvents.h"
#include "Game/Meta/Inventory/UI/LootInventoryViewPresenter.h"
#include "Game/Meta/Inventory/UI/ViewFixture.h"
#include "Support/EngineTest.h"

namespace {

using namespace InventoryTesting;
using Engine::LogLevel;

// Beside the view: the take buttons and the description.
const std::string PANEL = ViewJson("Loot", "", ButtonJson("Take") + ButtonJson("TakeAll") + DescriptionJson());

// Sets up everything the panel needs before it can be opened: texts, a context with a config
// service, the views and a target inventory. The tests supply the loot.
class LootPanelTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "Loot.Car": {"English": "Car boot"}, "Item.Kit": {"English": "Kit"}, "Item.Kit.Effect": {"English": "Heals 20%"},
            "Item.Kit.Info": {"English": "Use it in a fight"}, "Item.Rarity.Epic": {"English": "Epic"}}})", "test");
        game = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        auto configs = std::make_shared<Game::Gameplay::GameConfigService>();
        configs->ItemViewRarityConfig = std::make_shared<Game::Meta::ItemViewRarityConfig>();
        // The only rarity given a colour. The description test later expects exactly this one on
        // the rarity text.
        configs->ItemViewRarityConfig->Colors[ItemRarity::Epic] = Engine::Color(0.5f, 0, 1, 1);
        Corvel::Contexts::GameContextAPI::AddGameConfigService(*game, configs);

        root = Instantiate(PANEL);
        ASSERT_NE(root, nullptr) << (log->Entries().empty() ? "" : log->Entries()[0].message);
        view = root->GetComponent<InventoryView>();
        description = Find(root, "Description")->GetComponent<InventoryItemDescriptionView>();
        panel = std::make_shared<LootInventoryViewPresenter>();
        panel->Wire({view, Find(root, "Take")->GetComponent<Modules::BaseUI::SimpleButton>(),
                     Find(root, "TakeAll")->GetComponent<Modules::BaseUI::SimpleButton>()});
        panel->SetItemDescriptionView(description);
        bag = MakeInventory();
        panel->ConstructTargetInventory(bag);
        // Called last, once the view, buttons, description and target inventory have all been
        // handed over.
        panel->OnStartGame();
    }

    // Unlimited in entries, with stacks of up to 10, so a pair such as scrap and 3 becomes one
    // entry "scrap:3".
    static InventoryPtr Loot(std::vector<std::pair<std::string, int>> items) {
        auto loot = MakeInventory();
        for (const auto& [id, units] : items) loot->AddItemUnits(MakeStack(id, 10), units);
        return loot;
    }

    // Gives "" both when no card is selected and when the selected card holds no item.
    std::string Selected() const {
        auto card = panel->SelectedItemCard();
        return card && card->Item() ? card->Item()->Id() : "";
    }

    // Looks at the object's own active flag, and the name has to exist under the root, as the
    // result of Find is not checked.
    bool Shown(const std::string& name) const { return Find(root, name)->ActiveSelf(); }
    std::string Text(const std::string& name) const { return Find(root, name)->GetComponent<Engine::UI::Text>()->GetText(); }

    std::shared_ptr<Game::Core::Player::GameContext> game;
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<InventoryView> view;
    std::shared_ptr<InventoryItemDescriptionView> description;
    std::shared_ptr<LootInventoryViewPresenter> panel;
    InventoryPtr bag;
};

TEST_F(LootPanelTest, OpeningSelectsTheFirstItemAndTakingMovesOneUnitThenTheRest)
{
    auto loot = Loot({{"scrap", 3}, {"wire", 1}});
    panel->Construct(loot, "Loot.Car");
    panel->OpenInventory();
    EXPECT_EQ(view->TitleText(), "Car boot");
    EXPECT_EQ(Selected(), "scrap");
    EXPECT_TRUE(Shown("Take"));
    EXPECT_TRUE(Shown("Description"));

    // Moves one unit and not the stack: 3 scrap become 2 in the loot and 1 in the bag.
    panel->OnTakeButtonClicked();
    EXPECT_EQ(Describe(*loot), "scrap:2 wire:1");
    EXPECT_EQ(Describe(*bag), "scrap:1");
    std::vector<std::string> removed;
    // Subscribed after the first take, which left the scrap entry in place. Only entries removed
    // by taking everything are recorded.
    panel->OnInventoryItemRemoved.Subscribe(Engine::Action<InventoryItemPtr>([&](InventoryItemPtr item) { removed.push_back(item->Id()); }));
    // The remaining 2 scrap join the 1 already in the bag. Scrap therefore stands first there,
    // although wire was moved before it.
    panel->OnTakeAllButtonClicked();
    EXPECT_EQ(Describe(*loot), "");
    EXPECT_EQ(Describe(*bag), "scrap:3 wire:1");
    EXPECT_EQ(removed, (std::vector<std::string>{"wire", "scrap"})) << "taken from the last entry back";
    EXPECT_EQ(Selected(), "");
    // The buttons and the description are hidden through a fade, so their state is checked only
    // after enough frames.
    Steps(60); // past the fades
    EXPECT_FALSE(Shown("Take"));
    EXPECT_FALSE(Shown("TakeAll"));
    EXPECT_FALSE(description->IsShow());
}

TEST_F(LootPanelTest, AFreeSlotIsNeverSelectedNorTakenFromAndAnotherLootObjectLeavesTheFirstBehind)
{
    auto first = Loot({{"scrap", 1}, {"wire", 1}});
    // Two entries with a limit of 3 give the grid a blank third card, so a limited loot inventory
    // shows free slots here.
    first->SetSize(3);
    panel->Construct(first, "Loot.Car");
    panel->OpenInventory();
    EXPECT_EQ(view->ItemCards().size(), 3u);
    // Scrap had a single unit, so taking it empties the first card. The selection must move on to
    // wire and not stay on the blank one.
    panel->OnTakeButtonClicked();
    EXPECT_EQ(Selected(), "wire") << "the emptied first slot is skipped";
    panel->OnItemCardClicked(view->ItemCards()[0]);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "You try select item card without item is empty"));
    // After the refused click, taking moves nothing at all, not even the wire that was selected
    // before.
    panel->OnTakeButtonClicked();
    EXPECT_EQ(Describe(*bag), "scrap:1") << "nothing is taken through a free slot";

    auto second = Loot({{"tape", 2}});
    panel->Construct(second, "Loot.Car");
    // The first inventory is changed after the panel was bound to the second. The grid must still
    // hold one card, for tape.
    first->AddItemUnits(MakeStack("nails", 10), 1);
    ASSERT_EQ(view->ItemCards().size(), 1u);
    EXPECT_EQ(view->ItemCards()[0]->Item()->Id(), "tape");
}

// The kit has no description key, so the text consists of the effect followed by the info with a
// single break between them. Order and spacing differ from GetFormattedDescriptionBlock, which
// puts the info first.
TEST_F(LootPanelTest, TheDescriptionShowsNameRarityInItsColourAndEffectAndInfo)
{
    auto kit = MakeStack("kit", 10);
    kit->SetRarity(ItemRarity::Epic);
    kit->MetaData().Name_LocalizationKey = "Item.Kit";
    kit->MetaData().Effect_LocalizationKey = "Item.Kit.Effect";
    kit->MetaData().Info_LocalizationKey = "Item.Kit.Info";
    auto loot = MakeInventory();
    loot->AddItemUnits(kit, 1);
    panel->Construct(loot, "Loot.Car");
    panel->OpenInventory();
    EXPECT_EQ(Text("DName"), "Kit");
    EXPECT_EQ(Text("DText"), "Heals 20%\nUse it in a fight");
    EXPECT_EQ(Text("DRarity"), "Epic");
    EXPECT_EQ(Find(root, "DRarity")->GetComponent<Engine::UI::Text>()->Color(), Engine::Color(0.5f, 0, 1, 1));
}

// The first state is reported on the third step and not earlier. After that, adding and clearing
// report at once, with no step in between.
TEST_F(LootPanelTest, EmptyEventsFireTwoFramesAfterStartThenOnEveryCountChange)
{
    auto object = Engine::GameObject::Create("Crate");
    auto scene = object->AddComponent<SceneInventory>();
    auto events = object->AddComponent<InventoryIsEmptyEvents>();
    events->SetSceneInventory(scene);
    std::vector<std::string> fired;
    // Attached before the first step, so the initial report is caught as well.
    events->IsEmptyEvent().AddListener(Engine::Action<>([&] { fired.push_back("empty"); }));
    events->IsNotEmptyEvent().AddListener(Engine::Action<>([&] { fired.push_back("full"); }));
    Step();
    Step();
    EXPECT_TRUE(fired.empty());
    Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"empty"}));
    scene->Inventory()->AddItemUnits(MakeStack("scrap", 10), 1);
    scene->ClearInventory();
    EXPECT_EQ(fired, (std::vector<std::string>{"empty", "full", "empty"}));
}

} // namespace
