/*
 * Drives the world map transfer presenters by clicking real button components on objects built in
 * memory, then compares both inventories, the card list and the visibility of the controls. One
 * fixture wires the storage presenter alone and hands it the two inventories directly. The other
 * builds the whole panel, places the inventories in a camp context and a game context, and takes
 * items in both directions. In both, setup fills the inventories, wires the components, constructs
 * the presenter and starts it, in that order, before a test body clicks anything.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/Inventory/UI/ViewFixture.h"
#include "Game/Meta/WorldMap/WorldMapCampStorageViewPresenter.h"
#include "Game/Meta/WorldMap/WorldMapTransferViewPresenter.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Support/EngineTest.h"

using namespace Game::Meta;
using InventoryTesting::Describe;
using InventoryTesting::MakeStack;

namespace {

// Puts both button components on one object and links them, so a click on the returned wrapper has
// an engine button behind it.
std::shared_ptr<Modules::BaseUI::SimpleButton> Button(const std::string& name) {
    auto object = Engine::GameObject::Create(name);
    auto button = object->AddComponent<Modules::BaseUI::SimpleButton>();
    button->SetButton(object->AddComponent<Engine::UI::Button>());
    return button;
}

// The references tie the card together: "b" is the button on the card's own root, and "count" is
// the text on the child, declared further down than its use. The child's name matters too, because
// StorageCards looks up "Count" to read the label.
const char* CARD = R"({"name": "Card", "components": [{"$type": "Engine::UI::Button", "$id": "b"},
    {"$type": "Game::Meta::ItemCard", "button": {"$ref": "b"}, "countText": {"$ref": "count"},
     "rarityConfig": {"$type": "Game::Meta::ItemViewRarityConfig", "Colors": {"keyData": [0], "valueData": [{"r": 1, "g": 1, "b": 1, "a": 1}]}}}],
    "children": [{"name": "Count", "components": [{"$type": "Engine::UI::Text", "$id": "count"}]}]})";

class WorldMapTransferTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The texts have to be loaded before the presenter starts, since the tests compare
        // finished strings: "No {0} in storage" filled with "blueprints" must read "No blueprints
        // in storage".
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "UI.NoItemWithType_Format": {"English": "No {0} in storage"}, "ItemType.BluePrints": {"English": "blueprints"},
            "UI.Items_Count_Format": {"English": "x{0}"}}})", "test"));
        // The order of these three calls shows up in the expectations. Bandage goes in first and
        // so becomes the first, preselected card, and taking everything later lists the stacks in
        // reverse. Wood is of another type, so it checks that the list is filtered.
        storage->AddItems(MakeStack("bandage", 10, 3, InventoryItemType::Consumables), 1);
        storage->AddItems(MakeStack("medkit", 10, 1, InventoryItemType::Consumables), 1);
        storage->AddItems(MakeStack("wood", 50, 5, InventoryItemType::Resources), 1);
        cardTemplate->SetRoot(Engine::Json::parse(CARD));
        emptyText = Engine::GameObject::Create("Empty")->AddComponent<Engine::UI::Text>();
        takeOne = Button("TakeOne");
        takeAll = Button("TakeAll");
        presenter->Wire({nullptr, Engine::GameObject::Create("Cards")->Transform(), cardTemplate, emptyText, takeOne, takeAll});
        presenter->Construct(storage, player);
        presenter->OnStartGame();
    }

    // GoogleTest builds a new fixture object for each test, so these initialisers give every test
    // its own inventories and presenter, ready before SetUp runs.
    InventoryPtr storage = InventoryTesting::MakeInventory(), player = InventoryTesting::MakeInventory();
    std::shared_ptr<Engine::ObjectTemplate> cardTemplate = std::make_shared<Engine::ObjectTemplate>();
    std::shared_ptr<Engine::UI::Text> emptyText;
    std::shared_ptr<Modules::BaseUI::SimpleButton> takeOne, takeAll;
    std::shared_ptr<WorldMapCampStorageViewPresenter> presenter = std::make_shared<WorldMapCampStorageViewPresenter>();
};

} // namespace

TEST_F(WorldMapTransferTest, TheStorageSideShowsOneCategoryAndTakesOneUnitOfTheSelectedCard) {
    EXPECT_EQ(presenter->SelectedItemType(), InventoryItemType::Consumables);
    // Three stacks are stored but only bandage and medkit are consumables, hence two cards. This
    // is an ASSERT because the lines below index into the list.
    ASSERT_EQ(presenter->Cards().size(), 2u);
    EXPECT_EQ(presenter->SelectedItemCard(), presenter->Cards()[0]);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Info, "Select loot object inventory ItemCard: bandage"));
    EXPECT_FALSE(emptyText->GameObject()->ActiveSelf());
    EXPECT_TRUE(takeOne->IsShow());

    presenter->Cards()[1]->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(presenter->SelectedItemCard()->Item()->Id(), "medkit");
    // The only medkit leaves, so its stack goes from 1 to 0 and its card disappears; the selection
    // then has to fall back to the remaining bandage card.
    takeOne->Click();
    EXPECT_EQ(Describe(*player), "medkit:1");
    EXPECT_EQ(Describe(*storage), "bandage:3 wood:5");
    ASSERT_EQ(presenter->Cards().size(), 1u); // the list follows the storage
    EXPECT_EQ(presenter->SelectedItemCard()->Item()->Id(), "bandage");
}

TEST_F(WorldMapTransferTest, ACategoryWithoutItemsSaysSoAndTakeAllEmptiesEveryCategory) {
    presenter->ShowItems(InventoryItemType::BluePrints);
    EXPECT_TRUE(presenter->Cards().empty());
    EXPECT_TRUE(emptyText->GameObject()->ActiveSelf());
    EXPECT_EQ(emptyText->GetText(), "No blueprints in storage");
    EXPECT_FALSE(takeOne->IsShow());
    EXPECT_FALSE(takeAll->IsShow());

    presenter->ShowItems(InventoryItemType::Consumables);
    // Consumables is the category on show, yet wood, a resource, has to move as well: the button
    // acts on the whole storage and not on the visible list.
    takeAll->Click();
    EXPECT_FALSE(storage->HasItems());
    EXPECT_EQ(Describe(*player), "wood:5 medkit:1 bandage:3"); // the transfer walks the storage from its end
    EXPECT_TRUE(emptyText->GameObject()->ActiveSelf());

    // The category chosen stays for the next opening.
    presenter->ShowItems(InventoryItemType::Resources);
    // The storage is empty by now, so this also shows that the category is kept when it has no
    // items to display.
    presenter->OpenInventory();
    EXPECT_EQ(presenter->SelectedItemType(), InventoryItemType::Resources);
}

namespace {

// The whole packing panel in a camp: the storage side and the player's panel, each taking into
// the other.
class WorldMapPackingTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "UI.Inventory": {"English": "Backpack"}, "UI.Items_Count_Format": {"English": "x{0}"}}})", "test"));
        auto campObject = Engine::GameObject::Create("Camp");
        camp = campObject->AddComponent<CampContext>();
        // The panel's Construct receives two nulls, so the inventories reach it through these
        // contexts, which are filled before it is constructed and started.
        Corvel::Contexts::CampContextAPI::AddStorage(*camp, storage);
        game = Engine::GameObject::Create("Game")->AddComponent<Game::Core::Player::GameContext>();
        Corvel::Contexts::GameContextAPI::AddInventory(*game, player);
        storage->AddItems(MakeStack("bandage", 10, 3, InventoryItemType::Consumables), 1);
        storage->AddItems(MakeStack("wood", 50, 5, InventoryItemType::Resources), 1);
        player->AddItems(MakeStack("ammo", 50, 2, InventoryItemType::Consumables), 1);

        playerPanel = InventoryTesting::Instantiate(InventoryTesting::ViewJson("PlayerPanel", "", InventoryTesting::ButtonJson("Take") +
                                                                                              InventoryTesting::ButtonJson("TakeAll")));
        ASSERT_NE(playerPanel, nullptr);
        // The view starts inactive, so the later check that it is shown proves that opening the
        // panel did it.
        playerPanel->SetActive(false);
        auto cards = std::make_shared<Engine::ObjectTemplate>();
        cards->SetRoot(Engine::Json::parse(CARD));
        storageEmpty = Engine::GameObject::Create("Empty")->AddComponent<Engine::UI::Text>();
        storageTake = Button("StorageTake");
        open = Button("Open");
        close = Button("Close");
        transferView = Engine::GameObject::Create("Transfer")->AddComponent<Modules::BaseUI::BaseUIView>();
        panel->Wire({open, close, transferView, nullptr});
        panel->PlayerInventoryViewPresenter()->Wire({PlayerView(), PlayerButton("Take"), PlayerButton("TakeAll")});
        panel->StorageInventoryViewPresenter()->Wire(
            {nullptr, Engine::GameObject::Create("StorageCards")->Transform(), cards, storageEmpty, storageTake, Button("StorageTakeAll")});
        panel->Construct(nullptr, nullptr);
        panel->OnStartGame();
    }

    // The panel is finished while its texts and the engine fixture still exist. Localization is a
    // shared instance, so it is reset here to keep this test's texts from reaching the next one.
    void TearDown() override {
        panel->OnFinishGame();
        Engine::Localization::Instance().Reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<InventoryView> PlayerView() const { return playerPanel->GetComponent<InventoryView>(); }
    std::shared_ptr<Modules::BaseUI::SimpleButton> PlayerButton(const std::string& name) const {
        return InventoryTesting::Find(playerPanel, name)->GetComponent<Modules::BaseUI::SimpleButton>();
    }
    // Joins each card's item id with the label text it displays, such as "bandage x3". Reading the
    // label and not the item's amount catches a card whose number was not refreshed.
    std::vector<std::string> StorageCards() const {
        std::vector<std::string> cards;
        for (const auto& card : panel->StorageInventoryViewPresenter()->Cards())
            cards.push_back(card->Item()->Id() + " " + InventoryTesting::Find(card->GameObject(), "Count")->GetComponent<Engine::UI::Text>()->GetText());
        return cards;
    }

    // The bag's limit of 4 is what gives the grid strings four places, as in "ammo - - -".
    InventoryPtr storage = InventoryTesting::MakeInventory(Inventory::NO_LIMIT, true), player = InventoryTesting::MakeInventory(4);
    std::shared_ptr<CampContext> camp;
    std::shared_ptr<Game::Core::Player::GameContext> game;
    std::shared_ptr<Engine::GameObject> playerPanel;
    std::shared_ptr<Engine::UI::Text> storageEmpty;
    std::shared_ptr<Modules::BaseUI::SimpleButton> storageTake, open, close;
    std::shared_ptr<Modules::BaseUI::BaseUIView> transferView;
    std::shared_ptr<WorldMapTransferViewPresenter> panel = std::make_shared<WorldMapTransferViewPresenter>();
};

} // namespace

TEST_F(WorldMapPackingTest, ThePlayersPanelShowsTheBagBesideTheStorageAndEachSideTakesIntoTheOther) {
    EXPECT_FALSE(transferView->IsShow());
    open->Click();
    EXPECT_TRUE(transferView->IsShow());
    EXPECT_FALSE(open->IsShow());
    ASSERT_TRUE(PlayerView()->IsShow());
    EXPECT_EQ(PlayerView()->TitleText(), "Backpack");
    EXPECT_EQ(InventoryTesting::Grid(*PlayerView()), "ammo - - -");
    EXPECT_EQ(panel->PlayerInventoryViewPresenter()->SelectedItemCard()->Item()->Id(), "ammo");
    EXPECT_EQ(StorageCards(), std::vector<std::string>{"bandage x3"});

    // From the storage into the bag: a free slot fills and the storage card counts down.
    storageTake->Click();
    EXPECT_EQ(Describe(*player), "ammo:2 bandage:1");
    EXPECT_EQ(InventoryTesting::Grid(*PlayerView()), "ammo bandage - -");
    EXPECT_EQ(StorageCards(), std::vector<std::string>{"bandage x2"});

    // From the bag into the storage: the storage's list follows, in the shown category.
    PlayerButton("Take")->Click();
    EXPECT_EQ(Describe(*player), "ammo:1 bandage:1");
    EXPECT_EQ(StorageCards(), (std::vector<std::string>{"bandage x2", "ammo x1"}));
    // The bag holds one ammo and one bandage, which join the stacks already stored: 2 + 1 gives
    // "bandage x3" and 1 + 1 gives "ammo x2", still on two cards.
    PlayerButton("TakeAll")->Click();
    EXPECT_FALSE(player->HasItems());
    EXPECT_EQ(InventoryTesting::Grid(*PlayerView()), "- - - -");
    EXPECT_EQ(StorageCards(), (std::vector<std::string>{"bandage x3", "ammo x2"}));
    EXPECT_FALSE(PlayerButton("Take")->IsShow());

    close->Click();
    EXPECT_FALSE(transferView->IsShow());
    EXPECT_TRUE(open->IsShow());
}

// Finishing must cut both links: inventory changes no longer reach the cards, and clicks no longer
// move items. The medkit is a consumable, so a list still listening would gain a card. The bag
// staying at "ammo:2" covers both buttons, as a working storage button would add a bandage and a
// working bag button would remove an ammo.
TEST_F(WorldMapPackingTest, AfterTheFinishNeitherSideFollowsItsInventory) {
    open->Click();
    panel->OnFinishGame();
    storage->AddItems(MakeStack("medkit", 10, 1, InventoryItemType::Consumables), 1);
    EXPECT_EQ(StorageCards(), std::vector<std::string>{"bandage x3"});
    storageTake->Click();
    PlayerButton("Take")->Click();
    EXPECT_EQ(Describe(*player), "ammo:2");
    // Starts the panel again so that the finish call in TearDown has a matching start.
    panel->OnStartGame();
}
