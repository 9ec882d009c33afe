/*
 * Checks the camp storage screen from stocked inventory to the texts and images a player sees. The
 * fixture starts a camp, builds the screen from an inline JSON tree and keeps pointers to its
 * root, the screen component and the card grid. A test first adds items to the storage, then calls
 * Show, then acts through toggles or card clicks and reads the objects back by name. The stock has
 * to be in place before Show, because no test adds items to an open screen.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Toggle.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampInventoryViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageDetailItemView.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageView.h"

namespace {

using namespace CampTesting;
using Engine::LogLevel;

// In this tree "$id" names a component or transform and "$ref" points to it, also before it is
// declared, as "empty" is. The root starts inactive, so nothing is displayed until Show. The card
// template lists colours for rarity keys 0 and 4 and the detail panel for 4 alone, yet the tests
// also show items of other rarities, so a rarity without a colour has to be tolerated. Object
// names such as "Count" or "DName" are what the tests search for; renaming one breaks the lookups.
const char* SCREEN = R"({"name": "StorageScreen", "active": false, "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "group"},
    {"$type": "Game::Meta::CampStorageView", "canvasGroup": {"$ref": "group"}, "useScale": false, "noItemTypeText": {"$ref": "empty"},
     "closeButton": {"$ref": "close"}, "inventoryViewPresenter": {"$ref": "grid"}, "itemTabsView": {"$ref": "tabs"},
     "storageDetailItemView": {"$ref": "detail"}}],
  "children": [
    {"name": "Empty", "components": [{"$type": "Engine::UI::Text", "$id": "empty"}]},
    {"name": "Close", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "close"}]},
    {"name": "Grid", "transform": {"$type": "Engine::RectTransform", "$id": "cards"}, "components": [
      {"$type": "Game::Meta::CampInventoryViewPresenter", "$id": "grid", "Container": {"$ref": "cards"}, "sortItemViews": [{"$ref": "byCount"}],
       "itemViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "ItemCard", "components": [{"$type": "Engine::UI::Button"},
         {"$type": "Game::Meta::CampItemView", "countText": {"$ref": "n"}, "titleText": {"$ref": "t"}, "selectableComponent": {"$ref": "look"},
          "rarityConfig": {"$type": "Game::Meta::ItemViewRarityConfig", "Colors": {"keyData": [0, 4], "valueData": [
            {"r": 1, "g": 1, "b": 1, "a": 1}, {"r": 1, "g": 0.5, "b": 0, "a": 1}]}}},
         {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "look", "selectables": [
           {"$type": "Game::Meta::CampItemSelectComponent", "selectImage": {"$ref": "mark"}, "texts": [{"$ref": "t"}],
            "selectedColor": {"r": 1, "g": 0, "b": 0, "a": 1}, "defaultColor": {"r": 1, "g": 1, "b": 1, "a": 1}}]}],
         "children": [{"name": "Count", "components": [{"$type": "Engine::UI::Text", "$id": "n"}]},
                      {"name": "Title", "components": [{"$type": "Engine::UI::Text", "$id": "t"}]},
                      {"name": "Mark", "active": false, "components": [{"$type": "Engine::UI::Image", "$id": "mark"}]}]}}}]},
    {"name": "ByCount", "components": [{"$type": "Engine::UI::Toggle", "$id": "byCountToggle"},
        {"$type": "Game::Meta::SortItemView", "$id": "byCount", "toggle": {"$ref": "byCountToggle"}, "type": 1}]},
    {"name": "Tabs", "components": [{"$type": "Engine::UI::ToggleGroup", "$id": "tabGroup", "allowSwitchOff": true},
        {"$type": "Game::Meta::ItemTabsView", "$id": "tabs", "selectResourceStorageViews": [{"$ref": "res"}, {"$ref": "blue"}]}],
     "children": [
      {"name": "Res", "components": [{"$type": "Engine::UI::Toggle", "$id": "resToggle", "group": {"$ref": "tabGroup"}}, {"$type": "Engine::UI::Text", "$id": "resText"},
          {"$type": "Game::Meta::SelectResourceStorageView", "$id": "res", "toggle": {"$ref": "resToggle"}, "text": {"$ref": "resText"}, "type": 1}]},
      {"name": "Blue", "components": [{"$type": "Engine::UI::Toggle", "$id": "blueToggle", "group": {"$ref": "tabGroup"}}, {"$type": "Engine::UI::Text", "$id": "blueText"},
          {"$type": "Game::Meta::SelectResourceStorageView", "$id": "blue", "toggle": {"$ref": "blueToggle"}, "text": {"$ref": "blueText"}, "type": 3}]}]},
    {"name": "Detail", "components": [{"$type": "Game::Meta::CampStorageDetailItemView", "$id": "detail", "itemName": {"$ref": "dName"},
        "description": {"$ref": "dText"}, "countText": {"$ref": "dCount"}, "rarityText": {"$ref": "dRarity"}, "rarityImages": [{"$ref": "dStrip"}],
        "config": {"$type": "Game::Meta::ItemViewRarityConfig", "Colors": {"keyData": [4], "valueData": [{"r": 1, "g": 0.5, "b": 0, "a": 1}]}},
        "locationContainer": {"$ref": "places"},
        "locationTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Place", "components": [{"$type": "Engine::UI::Text"}]}}}],
     "children": [{"name": "DName", "components": [{"$type": "Engine::UI::Text", "$id": "dName"}]},
                  {"name": "DText", "components": [{"$type": "Engine::UI::Text", "$id": "dText"}]},
                  {"name": "DCount", "components": [{"$type": "Engine::UI::Text", "$id": "dCount"}]},
                  {"name": "DRarity", "components": [{"$type": "Engine::UI::Text", "$id": "dRarity"}]},
                  {"name": "DStrip", "components": [{"$type": "Engine::UI::Image", "$id": "dStrip", "color": {"r": 0, "g": 0, "b": 0, "a": 0.5}}]},
                  {"name": "Places", "transform": {"$type": "Engine::RectTransform", "$id": "places"}}]}]})";

// Searches depth first, the object itself before its children, and returns the first match, so a
// name used twice yields the earlier object. A missing name gives nullptr, which the callers here
// dereference without a check.
std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    if (root->Name() == name) return root;
    for (const auto& child : root->ChildObjects())
        if (auto found = Find(child, name)) return found;
    return nullptr;
}

// Leaves the built screen hidden, so each test decides what is in the storage when Show reads it.
class CampStorageScreenTest : public CampFixture {
protected:
    void SetUp() override {
        CampFixture::SetUp();
        Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "UI.Items_Count_Format": {"English": "x{0}"}, "UI.NoItemWithType_Format": {"English": "No {0} here"},
            "ItemType.Resources": {"English": "resources"}, "Item.Rarity.Legendary": {"English": "Legendary"},
            "UI.Count_Items_Format": {"English": "{0} pcs"}, "Place.Mall": {"English": "Mall"}, "Place.Farm": {"English": "Farm"},
            "Item.Scrap": {"English": "Scrap"}}})", "test");
        StartCamp();
        Engine::ObjectTemplate screenTemplate;
        screenTemplate.SetRoot(Engine::Json::parse(SCREEN));
        root = screenTemplate.Instantiate();
        // A fatal failure here makes the test framework skip the test body, so the null root is
        // not used. The first log entry is printed as the likely cause, with a guard for an empty
        // log.
        ASSERT_NE(root, nullptr) << (log->Entries().empty() ? "" : log->Entries()[0].message);
        screen = root->GetComponent<CampStorageView>();
        grid = Find(root, "Grid")->GetComponent<CampInventoryViewPresenter>();
    }

    // The stack limit of 1000 is well above the largest amount added here, 40, so the amounts stay
    // readable as one card per id.
    InventoryItemPtr Stack(const std::string& id, ItemRarity rarity, InventoryItemType type = InventoryItemType::Resources) {
        auto item = InventoryTesting::MakeStack(id, 1000, 1, type);
        item->SetRarity(rarity);
        return item;
    }

    // Returns item ids in card order, not the displayed titles, so sorting can be compared without
    // any localized names.
    std::vector<std::string> CardTitles() const {
        std::vector<std::string> titles;
        for (const auto& card : grid->ItemItemViews()) titles.push_back(card->Item()->Id());
        return titles;
    }

    std::string Text(const std::string& object) { return Find(root, object)->GetComponent<Engine::UI::Text>()->GetText(); }

    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<CampStorageView> screen;
    std::shared_ptr<CampInventoryViewPresenter> grid;
};

TEST_F(CampStorageScreenTest, AnEmptyTabSaysSoAndAnotherTabListsItsItemsWithTheFirstSelected)
{
    // Both items are blueprints while the screen opens on the resources tab, so the storage is not
    // empty but the tab is. The lower rarity goes in first, which makes the later order differ
    // from the order of adding.
    storage->AddItems(Stack("plans", ItemRarity::Rare, InventoryItemType::BluePrints), 1);
    storage->AddItems(Stack("drawing", ItemRarity::Epic, InventoryItemType::BluePrints), 2);
    screen->Show();
    EXPECT_TRUE(grid->ItemItemViews().empty());
    EXPECT_TRUE(Find(root, "Empty")->ActiveSelf());
    // Two lookups meet here: the type's own text "resources" is put into "No {0} here".
    EXPECT_EQ(Text("Empty"), "No resources here");
    EXPECT_FALSE(Find(root, "Detail")->ActiveSelf());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Items with type Resources = 0"));

    // Choosing the other tab rebuilds the grid: Epic "drawing" comes before Rare "plans", the
    // empty notice goes away and the first card is selected without a click.
    Find(root, "Blue")->GetComponent<Engine::UI::Toggle>()->SetIsOn(true);
    EXPECT_EQ(CardTitles(), (std::vector<std::string>{"drawing", "plans"}));
    EXPECT_FALSE(Find(root, "Empty")->ActiveSelf());
    EXPECT_TRUE(Find(root, "Detail")->ActiveSelf());
    EXPECT_EQ(Find(root, "Detail")->GetComponent<CampStorageDetailItemView>()->Item()->Id(), "drawing");
    // The mark is inactive in the card template, so finding it active proves that this card was
    // selected.
    EXPECT_TRUE(Find(grid->ItemItemViews()[0]->GameObject(), "Mark")->ActiveSelf());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Items with type BluePrints = 2"));
}

TEST_F(CampStorageScreenTest, CardsSortByRarityOrByQuantityAndCountEvenASingleUnit)
{
    // Rarity and amount run in opposite directions: 40 Common, 7 Rare, 1 Legendary. The two sort
    // orders are therefore exact reverses, and neither matches the order of adding.
    storage->AddItems(Stack("scrap", ItemRarity::Common), 40);
    storage->AddItems(Stack("core", ItemRarity::Legendary), 1);
    storage->AddItems(Stack("wire", ItemRarity::Rare), 7);
    screen->Show();
    EXPECT_EQ(CardTitles(), (std::vector<std::string>{"core", "wire", "scrap"}));
    EXPECT_EQ(Find(grid->ItemItemViews()[0]->GameObject(), "Count")->GetComponent<Engine::UI::Text>()->GetText(), "x1");

    // Switching the toggle on re-sorts the open screen without another Show. The cards are fetched
    // again afterwards, since the first one now stands for "scrap" with 40 units instead of "core"
    // with 1.
    Find(root, "ByCount")->GetComponent<Engine::UI::Toggle>()->SetIsOn(true);
    EXPECT_EQ(CardTitles(), (std::vector<std::string>{"scrap", "wire", "core"}));
    EXPECT_EQ(Find(grid->ItemItemViews()[0]->GameObject(), "Count")->GetComponent<Engine::UI::Text>()->GetText(), "x40");
}

TEST_F(CampStorageScreenTest, SelectingACardFillsTheDetailsWithRarityCountAndPlaces)
{
    auto core = Stack("core", ItemRarity::Legendary);
    // The name key leads to "Scrap" although the id is "core", so the name check below fails if
    // the panel shows the id instead of the localized name.
    core->MetaData().Name_LocalizationKey = "Item.Scrap";
    core->MetaData().Locations_LocalizationKey = std::vector<std::string>{"Place.Mall", "Place.Farm"};
    storage->AddItems(core, 3);
    storage->AddItems(Stack("scrap", ItemRarity::Common), 1);
    screen->Show();
    // The first card is already selected when the screen opens. Clicking the second and then the
    // first moves the selection away and back, so the panel must be refilled and the second card
    // must lose its mark.
    grid->ItemItemViews()[1]->OnCampItemClicked();
    grid->ItemItemViews()[0]->OnCampItemClicked();
    EXPECT_FALSE(Find(grid->ItemItemViews()[1]->GameObject(), "Mark")->ActiveSelf());
    EXPECT_EQ(Text("DName"), "Scrap");
    EXPECT_EQ(Text("DRarity"), "Legendary");
    EXPECT_EQ(Text("DCount"), "3 pcs");
    // Red, green and blue come from the rarity config, while the alpha stays the strip's own:
    // config (1, 0.5, 0, 1) over a strip with alpha 0.5 gives (1, 0.5, 0, 0.5).
    EXPECT_EQ(Find(root, "DStrip")->GetComponent<Engine::UI::Image>()->Color(), Engine::Color(1, 0.5f, 0, 0.5f));
    std::vector<std::string> places;
    // Inactive children do not count as displayed places; the active ones must follow the order of
    // the location keys.
    for (const auto& child : Find(root, "Places")->ChildObjects())
        if (child->ActiveSelf()) places.push_back(child->GetComponent<Engine::UI::Text>()->GetText());
    EXPECT_EQ(places, (std::vector<std::string>{"Mall", "Farm"}));

    // Hiding the screen must also deactivate the detail panel, which was filled just before.
    screen->HideStorageView();
    EXPECT_FALSE(Find(root, "Detail")->ActiveSelf());
}

} // namespace
