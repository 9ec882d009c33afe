/*
 * Builds small UI trees from JSON templates and drives them by clicks, pointer events and direct
 * calls, to check how the camp menu switches screens and how item cards, item tabs and a few
 * pointer and layout components behave. The fixture instantiates the screens tree, registers a
 * screen service with a game context and then fetches the navigation view, so the navigation tests
 * start from that shared scene with no camp screen open. Results are read back from the tree
 * itself (object activity, button interactability, text, colour), from counters fed by event
 * subscriptions, and from the log. The card, tab and pointer tests build their own objects and
 * take little more than the log and frame stepping from the fixture.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Camp/UI/ItemCard.h"
#include "Game/Meta/Camp/UI/ItemTabsView.h"
#include "Game/Meta/Camp/UI/TapField.h"
#include "Game/Meta/Camp/UI/VectorArrayGenerator.h"
#include "Game/Meta/Camp/UI/WorldSpaceButton.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Support/EngineTest.h"

namespace {

using namespace Game::Meta;
using Engine::LogLevel;

// An "$id" labels an object or component and a "$ref" points to it, also forwards: Nav refers to
// "storage" and "shop" before they are declared. The dictionary pairs its two arrays by position,
// so key 4 goes with the storage screen and key 7 with the shop; reordering one array alone would
// swap the screens. Both screens and both tab marks start inactive. Storage alone has a
// CloseButton, so a test that closes by button has to end up there.
const char* SCREENS = R"({"name": "UI", "children": [
  {"name": "GameHud", "components": [{"$type": "Game::Gameplay::ScreenView"}]},
  {"name": "Nav", "components": [{"$type": "Game::Meta::CampNavigationView", "campScreenDictionary": {
      "keyData": [4, 7], "valueData": [{"CampScreenView": {"$ref": "storage"}, "OpenButton": {"$ref": "storageTab"}},
                                       {"CampScreenView": {"$ref": "shop"}, "OpenButton": {"$ref": "shopTab"}}]}}]},
  {"name": "StorageTab", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SelectableButton", "$id": "storageTab", "selectableComponent": {"$ref": "storageTabMark"}, "deactivateComponent": {"$ref": "storageTabOff"}}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "storageTabMark", "selectables": [{"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "storageTabSelected"}]}]}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "storageTabOff"}], "children": [{"name": "StorageTabSelected", "$id": "storageTabSelected", "active": false}]},
  {"name": "ShopTab", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SelectableButton", "$id": "shopTab", "selectableComponent": {"$ref": "shopTabMark"}, "deactivateComponent": {"$ref": "shopTabOff"}}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "shopTabMark", "selectables": [{"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "shopTabSelected"}]}]}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "shopTabOff"}], "children": [{"name": "ShopTabSelected", "$id": "shopTabSelected", "active": false}]},
  {"name": "Storage", "active": false, "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "sGroup"},
      {"$type": "Game::Meta::CampScreenView", "$id": "storage", "canvasGroup": {"$ref": "sGroup"}, "useScale": false,
       "CloseButton": {"$ref": "storageClose"}}],
   "children": [{"name": "Close", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "storageClose"}]}]},
  {"name": "Shop", "active": false, "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "pGroup"},
      {"$type": "Game::Meta::CampScreenView", "$id": "shop", "canvasGroup": {"$ref": "pGroup"}, "useScale": false}]}]})";

// Searches depth first, testing the root itself before its children, and returns the first match.
// Names therefore have to be unique within a tree for the result to be the intended object:
// "Close" works because a single screen has such a child. A missing name gives null, which the
// helpers and tests below dereference directly, so renaming an object in the JSON means renaming
// it in the tests as well.
std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    if (root->Name() == name) return root;
    for (const auto& child : root->ChildObjects())
        if (auto found = Find(child, name)) return found;
    return nullptr;
}

// The navigation tests reach screens and tabs by name through root, so the JSON names are part of
// the fixture's contract.
class CampNavigationTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::ObjectTemplate ui;
        ui.SetRoot(Engine::Json::parse(SCREENS));
        root = ui.Instantiate();
        // The first log entry is streamed to show why instantiation failed; the empty check keeps
        // the index valid when nothing was logged. A fatal failure here ends SetUp, and GoogleTest
        // then skips the test body, so the tests can rely on root.
        ASSERT_NE(root, nullptr) << (log->Entries().empty() ? "" : log->Entries()[0].message);
        game = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        auto screens = std::make_shared<Game::Gameplay::UIService>();
        screens->FindScreens();
        Corvel::Contexts::GameContextAPI::AddUIService(*game, screens);
        navigation = Find(root, "Nav")->GetComponent<CampNavigationView>();
        // The handler captures this, so it counts into the fixture's own field. Tests should
        // compare against an earlier value instead of expecting an absolute count.
        navigation->OnAllClosed.Subscribe([this] { ++allClosed; });
    }

    std::shared_ptr<CampScreenView> Screen(const std::string& name) { return Find(root, name)->GetComponent<CampScreenView>(); }
    // ActiveSelf reads the object's own flag, regardless of whether its parents are active.
    bool GameHudShown() { return Find(root, "GameHud")->ActiveSelf(); }
    // Reads the engine Button that sits beside the SelectableButton on the same tab object, so it
    // shows whether the limit reached the component that takes the input.
    bool Interactable(const std::string& tab) { return Find(root, tab)->GetComponent<Engine::UI::Button>()->IsInteractable(); }

    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<Game::Core::Player::GameContext> game;
    std::shared_ptr<CampNavigationView> navigation;
    int allClosed = 0;
};

TEST_F(CampNavigationTest, OneCampScreenIsOpenAtATimeAndTheGameHudHidesMeanwhile)
{
    Find(root, "ShopTab")->GetComponent<Modules::BaseUI::SelectableButton>()->Click();
    EXPECT_TRUE(Screen("Shop")->IsShow());
    EXPECT_FALSE(GameHudShown());

    // Storage is opened while the shop is still open, which makes this a switch: the HUD has to
    // stay hidden throughout.
    Find(root, "StorageTab")->GetComponent<Modules::BaseUI::SelectableButton>()->Click();
    EXPECT_TRUE(Screen("Storage")->IsShow());
    EXPECT_TRUE(Find(root, "StorageTabSelected")->ActiveSelf());
    EXPECT_FALSE(GameHudShown());
    // The new screen counts as shown at once, while the old one is checked after 60 frames because
    // its hiding takes time.
    Steps(60); // the shop's hide fades out
    EXPECT_FALSE(Screen("Shop")->IsShow());

    // The count is taken just before the close, so notifications raised while screens were opened
    // or switched don't matter; closing has to add exactly one.
    const int before = allClosed;
    Find(root, "Close")->GetComponent<Modules::BaseUI::SimpleButton>()->Click();
    EXPECT_TRUE(GameHudShown());
    EXPECT_FALSE(Find(root, "StorageTabSelected")->ActiveSelf());
    EXPECT_EQ(allClosed, before + 1);
}

TEST_F(CampNavigationTest, AScreenTypeWithoutAScreenClosesAllAndWarns)
{
    // The shop is opened first so that there is something to close. Otherwise the HUD would be
    // visible anyway and the check below would prove nothing about the unknown type.
    navigation->OpenScreen(CampScreenType::Shop);
    navigation->OpenScreen(CampScreenType::Crafting);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "View Crafting is not register"));
    EXPECT_TRUE(GameHudShown());
    // A direct lookup of an unregistered type throws, whereas OpenScreen logs a warning and
    // carries on. The cast to void discards the result on purpose.
    EXPECT_THROW((void)navigation->GetNavigationData(CampScreenType::Armory), Engine::KeyNotFoundException);
    // The entry holds its screen weakly, so it has to be locked before it can be compared with the
    // one found in the tree.
    EXPECT_EQ(navigation->GetNavigationData(CampScreenType::Shop).CampScreenView.lock(), Screen("Shop"));
}

TEST_F(CampNavigationTest, ButtonsCanBeLimitedToSomeScreens)
{
    navigation->DeactivateAllExcept({CampScreenType::Storage});
    EXPECT_TRUE(Interactable("StorageTab"));
    EXPECT_FALSE(Interactable("ShopTab"));
    navigation->ActivateAllButtons();
    EXPECT_TRUE(Interactable("ShopTab"));
    // The storage tab was the exception in the first call, so checking it here shows that the
    // exception isn't remembered.
    navigation->DeactivateAll();
    EXPECT_FALSE(Interactable("StorageTab"));
}

// The colour table has a single entry, key 2 with pure blue. That gives the test one rarity that
// finds its colour and another that doesn't. Badge has no components because its active flag is
// all that is checked.
const char* CARD = R"({"name": "Card", "components": [{"$type": "Engine::UI::Button"},
    {"$type": "Game::Meta::ItemCard", "countText": {"$ref": "count"}, "rarityImage": {"$ref": "rarity"}, "itemCountView": {"$ref": "badge"},
     "rarityConfig": {"$type": "Game::Meta::ItemViewRarityConfig", "Colors": {"keyData": [2], "valueData": [{"r": 0, "g": 0, "b": 1, "a": 1}]}}}],
  "children": [{"name": "Count", "components": [{"$type": "Engine::UI::Text", "$id": "count"}]},
               {"name": "Rarity", "components": [{"$type": "Engine::UI::Image", "$id": "rarity"}]},
               {"name": "Badge", "$id": "badge"}]})";

TEST_F(CampNavigationTest, ItemCardsShowCountsAboveOneAndReportClicksToTheirLatestListOnce)
{
    Engine::ObjectTemplate cardTemplate;
    cardTemplate.SetRoot(Engine::Json::parse(CARD));
    auto card = cardTemplate.Instantiate()->GetComponent<ItemCard>();
    ASSERT_NE(card, nullptr);

    // A count of 1 hides both the badge and the text; 7 brings the badge back and is written out
    // as "7".
    card->SetItemCount(1);
    EXPECT_FALSE(Find(card->GameObject(), "Badge")->ActiveSelf());
    EXPECT_FALSE(Find(card->GameObject(), "Count")->ActiveSelf());
    card->SetItemCount(7);
    EXPECT_TRUE(Find(card->GameObject(), "Badge")->ActiveSelf());
    EXPECT_EQ(Find(card->GameObject(), "Count")->GetComponent<Engine::UI::Text>()->GetText(), "7");

    std::vector<std::string> reports;
    // Each handler appends its own name, so one vector shows which handler ran, in what order and
    // how often.
    const ItemCard::ViewClickHandler first = [&](std::shared_ptr<ItemCard>) { reports.push_back("first"); };
    const ItemCard::ViewClickHandler second = [&](std::shared_ptr<ItemCard>) { reports.push_back("second"); };
    auto rare = InventoryTesting::MakeItem("scope");
    rare->SetRarity(ItemRarity::Rare);
    card->SetItem(rare, first);
    EXPECT_TRUE(card->IsFill());
    EXPECT_EQ(card->Rarity(), ItemRarity::Rare);
    EXPECT_EQ(Find(card->GameObject(), "Rarity")->GetComponent<Engine::UI::Image>()->Color(), Engine::Color(0, 0, 1, 1));
    card->Show();
    // The second Show must not subscribe to the button again: with two subscriptions one click
    // would report "first" twice.
    card->Show();
    Find(card->GameObject(), "Card")->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(reports, (std::vector<std::string>{"first"}));

    // The item is replaced while the card is still shown, with no new Show. The next click has to
    // reach the new handler alone, so the list grows by "second" and not by another "first". This
    // item's rarity is left unset and is reported as Common, which has no colour in the table and
    // leads to the warning.
    card->SetItem(InventoryTesting::MakeItem("rag"), second);
    card->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(reports, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Don't exist color from rarity = Common"));

    card->Hide();
    // Click is called on the card directly, bypassing the button, so a hidden card has to stay
    // silent by itself and not merely because its button is unsubscribed.
    card->Click();
    EXPECT_EQ(reports.size(), 2u);
}

// allowSwitchOff lets the group have no toggle on. The test needs that twice: for the answer given
// before a choice is made, and for switching the blue tab off again without another one taking
// over.
const char* TABS = R"({"name": "Tabs", "components": [{"$type": "Engine::UI::ToggleGroup", "$id": "group", "allowSwitchOff": true},
    {"$type": "Game::Meta::ItemTabsView", "selectResourceStorageViews": [{"$ref": "res"}, {"$ref": "blue"}]}],
  "children": [
    {"name": "Res", "components": [{"$type": "Engine::UI::Toggle", "$id": "resToggle", "group": {"$ref": "group"}}, {"$type": "Engine::UI::Text", "$id": "resText"},
        {"$type": "Game::Meta::SelectResourceStorageView", "$id": "res", "toggle": {"$ref": "resToggle"}, "text": {"$ref": "resText"}, "type": 1}]},
    {"name": "Blue", "components": [{"$type": "Engine::UI::Toggle", "$id": "blueToggle", "group": {"$ref": "group"}}, {"$type": "Engine::UI::Text", "$id": "blueText"},
        {"$type": "Game::Meta::SelectResourceStorageView", "$id": "blue", "toggle": {"$ref": "blueToggle"}, "text": {"$ref": "blueText"}, "type": 3}]}]})";

TEST_F(CampNavigationTest, TabsAnswerResourcesWhenNoneIsOnAndRaiseATypeOnlyWhenSwitchedOn)
{
    Engine::ObjectTemplate tabsTemplate;
    tabsTemplate.SetRoot(Engine::Json::parse(TABS));
    auto object = tabsTemplate.Instantiate();
    ASSERT_NE(object, nullptr) << (log->Entries().empty() ? "" : log->Entries()[0].message);
    auto tabs = object->GetComponent<ItemTabsView>();
    std::vector<InventoryItemType> raised;
    tabs->OnItemTypeSelected.Subscribe([&](InventoryItemType type) { raised.push_back(type); });
    // A frame passes before the label is read. No toggle has been turned on yet, so the selected
    // type is the fallback.
    Step();
    EXPECT_EQ(Find(object, "Blue")->GetComponent<Engine::UI::Text>()->GetText(), "ItemType.BluePrints");
    EXPECT_EQ(tabs->GetSelectedType(), InventoryItemType::Resources);

    auto blue = Find(object, "Blue")->GetComponent<Engine::UI::Toggle>();
    blue->SetIsOn(true);
    EXPECT_EQ(tabs->GetSelectedType(), InventoryItemType::BluePrints);
    // Switching off must raise nothing. Comparing the whole vector catches both a second event and
    // one with a different type.
    blue->SetIsOn(false);
    EXPECT_EQ(raised, (std::vector<InventoryItemType>{InventoryItemType::BluePrints}));
}

TEST_F(CampNavigationTest, ThePointerComponentsAndTheLayoutTool)
{
    auto field = Engine::GameObject::Create("Background")->AddComponent<TapField>();
    int taps = 0;
    field->OnClicked.Subscribe([&] { ++taps; });
    // This press goes through the event system, which has to find the component on the object; the
    // button below gets its handler called directly.
    Engine::UI::EventSystem::PointerDown(*field->GameObject(), {});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Click on the background"));

    auto button = Engine::GameObject::Create("Crate")->AddComponent<WorldSpaceButton>();
    int clicks = 0;
    button->OnClicked.Subscribe([&] { ++clicks; });
    button->OnPointerDown({});
    button->SetIsInteractable(false);
    // The second press comes after interaction is turned off, so the count stays at 1.
    button->OnPointerDown({});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Click on the world space button"));

    auto generator = Engine::GameObject::Create("Row")->AddComponent<VectorArrayGenerator>();
    // The points are centred on the given position along x. With a spacing of 2 and three points
    // around x = 10 the offsets are -2, 0 and +2, giving 8, 10 and 12. A count of zero gives an
    // empty list.
    generator->DistanceBetweenPoints = 2.0f;
    const auto points = generator->GeneratePoints({10.0f, 1.0f, 0.0f}, 3);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[0].x, 8.0f);
    EXPECT_FLOAT_EQ(points[1].x, 10.0f);
    EXPECT_FLOAT_EQ(points[2].x, 12.0f);
    EXPECT_TRUE(generator->GeneratePoints({}, 0).empty());
}

} // namespace
