#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/WorldMap/WorldMapCampStorageViewPresenter.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Support/EngineTest.h"

using namespace Game::Meta;
using InventoryTesting::Describe;
using InventoryTesting::MakeStack;

namespace {

std::shared_ptr<Modules::BaseUI::SimpleButton> Button(const std::string& name) {
    auto object = Engine::GameObject::Create(name);
    auto button = object->AddComponent<Modules::BaseUI::SimpleButton>();
    button->SetButton(object->AddComponent<Engine::UI::Button>());
    return button;
}

class WorldMapTransferTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "UI.NoItemWithType_Format": {"English": "No {0} in storage"}, "ItemType.BluePrints": {"English": "blueprints"},
            "UI.Items_Count_Format": {"English": "x{0}"}}})", "test"));
        storage->AddItems(MakeStack("bandage", 10, 3, InventoryItemType::Consumables), 1);
        storage->AddItems(MakeStack("medkit", 10, 1, InventoryItemType::Consumables), 1);
        storage->AddItems(MakeStack("wood", 50, 5, InventoryItemType::Resources), 1);
        cardTemplate->SetRoot(Engine::Json::parse(R"({"name": "Card", "components": [{"$type": "Engine::UI::Button", "$id": "b"},
            {"$type": "Game::Meta::ItemCard", "button": {"$ref": "b"}, "countText": {"$ref": "count"},
             "rarityConfig": {"$type": "Game::Meta::ItemViewRarityConfig", "Colors": {"keyData": [0], "valueData": [{"r": 1, "g": 1, "b": 1, "a": 1}]}}}],
            "children": [{"name": "Count", "components": [{"$type": "Engine::UI::Text", "$id": "count"}]}]})"));
        emptyText = Engine::GameObject::Create("Empty")->AddComponent<Engine::UI::Text>();
        takeOne = Button("TakeOne");
        takeAll = Button("TakeAll");
        presenter->Wire({nullptr, Engine::GameObject::Create("Cards")->Transform(), cardTemplate, emptyText, takeOne, takeAll});
        presenter->Construct(storage, player);
        presenter->OnStartGame();
    }

    InventoryPtr storage = InventoryTesting::MakeInventory(), player = InventoryTesting::MakeInventory();
    std::shared_ptr<Engine::ObjectTemplate> cardTemplate = std::make_shared<Engine::ObjectTemplate>();
    std::shared_ptr<Engine::UI::Text> emptyText;
    std::shared_ptr<Modules::BaseUI::SimpleButton> takeOne, takeAll;
    std::shared_ptr<WorldMapCampStorageViewPresenter> presenter = std::make_shared<WorldMapCampStorageViewPresenter>();
};

} // namespace

TEST_F(WorldMapTransferTest, TheStorageSideShowsOneCategoryAndTakesOneUnitOfTheSelectedCard) {
    EXPECT_EQ(presenter->SelectedItemType(), InventoryItemType::Consumables);
    ASSERT_EQ(presenter->Cards().size(), 2u);
    EXPECT_EQ(presenter->SelectedItemCard(), presenter->Cards()[0]);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Info, "Select loot object inventory ItemCard: bandage"));
    EXPECT_FALSE(emptyText->GameObject()->ActiveSelf());
    EXPECT_TRUE(takeOne->IsShow());

    presenter->Cards()[1]->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(presenter->SelectedItemCard()->Item()->Id(), "medkit");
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
    takeAll->Click();
    EXPECT_FALSE(storage->HasItems());
    EXPECT_EQ(Describe(*player), "wood:5 medkit:1 bandage:3"); // the transfer walks the storage from its end
    EXPECT_TRUE(emptyText->GameObject()->ActiveSelf());

    // The category chosen stays for the next opening.
    presenter->ShowItems(InventoryItemType::Resources);
    presenter->OpenInventory();
    EXPECT_EQ(presenter->SelectedItemType(), InventoryItemType::Resources);
}
