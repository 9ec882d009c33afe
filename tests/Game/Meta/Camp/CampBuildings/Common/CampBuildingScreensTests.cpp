/*
 * Drives the camp's building screens, namely the zone panel, the upgrade window, the HUD's
 * building button and the screen navigation, by clicking buttons and changing the model. One JSON
 * template describes the whole object tree; SetUp instantiates it for each test, fetches the views
 * by object name and wires them to one building with five equal levels. The tests then change the
 * level, stocks or timer and read texts, colours and active flags back from the tree. Configs,
 * views and building must be in place before StartCamp, and the start-game calls follow it.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Rendering/Outline.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeReward.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"
#include "Game/Meta/Camp/CampBuildings/Common/InventoryUpgradeReward.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/BuildingUpgradeTextView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingUpgradePresenter.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingUpgradeView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingVisual.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampHudViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/UpgradeMaterialView.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Game/Meta/Camp/CampNavigationView.h"

namespace {

using namespace CampTesting;

// Objects of the screens carry "$id" names; the tests find them by object name.
const char* UI_TEMPLATE = R"({"name": "UI", "children": [
  {"name": "Panel", "components": [{"$type": "Game::Meta::CampBuildingView", "$id": "panel",
      "openButton": {"$ref": "openBtn"}, "upgradeButton": {"$ref": "upBtn"}, "progressBar": {"$ref": "bar"},
      "upgradeText": {"$ref": "upText"}, "titleText": {"$ref": "title"}, "lvlText": {"$ref": "lvl"},
      "maxLevelText": {"$ref": "maxText"}, "upgradeProcessIcon": {"$ref": "upProc"}, "buildProcessIcon": {"$ref": "buildProc"},
      "completedView": {"$ref": "completed"}, "adsButton": {"$ref": "adsBtn"}}],
   "children": [
    {"name": "Open", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "openBtn"}]},
    {"name": "Upgrade", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Game::Meta::IconButtonView", "$id": "upBtn", "icon": {"$ref": "upIcon"}}],
     "children": [{"name": "UpIcon", "components": [{"$type": "Engine::UI::Image", "$id": "upIcon"}]}]},
    {"name": "Ads", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "adsBtn"}]},
    {"name": "Bar", "components": [{"$type": "Engine::UI::Image", "$id": "barImage"},
                                   {"$type": "Modules::BaseUI::ImageProgressBar", "$id": "bar", "progressImage": {"$ref": "barImage"}}]},
    {"name": "UpText", "components": [{"$type": "Engine::UI::Text", "$id": "upText"}]},
    {"name": "Title", "components": [{"$type": "Engine::UI::Text", "$id": "title"}]},
    {"name": "Lvl", "components": [{"$type": "Engine::UI::Text", "$id": "lvl"}]},
    {"name": "MaxText", "components": [{"$type": "Engine::UI::Text", "$id": "maxText"}]},
    {"name": "UpProc", "components": [{"$type": "Engine::UI::Image", "$id": "upProc"}]},
    {"name": "BuildProc", "components": [{"$type": "Engine::UI::Image", "$id": "buildProc"}]},
    {"name": "Completed", "$id": "completed", "active": false}]},
  {"name": "Presenter", "components": [{"$type": "Game::Meta::CampBuildingPresenter", "view": {"$ref": "panel"}}]},
  {"name": "Visual", "components": [{"$type": "Game::Meta::CampBuildingVisual", "EnteredView": {"$ref": "entered"},
      "outlineHighlighters": [{"$ref": "outline0"}, {"$ref": "outline1"}]}],
   "children": [{"name": "Model0", "components": [{"$type": "Engine::Rendering::Outline", "$id": "outline0"}]},
                {"name": "Model1", "components": [{"$type": "Engine::Rendering::Outline", "$id": "outline1"}]},
                {"name": "Entered", "$id": "entered", "active": false}]},
  {"name": "Window", "active": false, "components": [{"$type": "Game::Meta::CampBuildingUpgradeView", "$id": "window",
      "TitleText": {"$ref": "wTitle"}, "MaterialUpgradeViewContainer": {"$ref": "materials"},
      "UpgradeMaterialViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "MaterialRow",
        "components": [{"$type": "Game::Meta::UpgradeMaterialView", "text": {"$ref": "mText"}, "icon": {"$ref": "mIcon"},
                        "shine": {"$ref": "mShine"}, "config": {"$type": "Game::Meta::ItemViewRarityConfig"}}],
        "children": [{"name": "T", "components": [{"$type": "Engine::UI::Text", "$id": "mText"}]},
                     {"name": "I", "components": [{"$type": "Engine::UI::Image", "$id": "mIcon"}]},
                     {"name": "S", "components": [{"$type": "Engine::UI::Image", "$id": "mShine"}]}]}},
      "UpgradeButton": {"$ref": "wUpgrade"}, "StoreButton": {"$ref": "wStore"}, "CloseButton": {"$ref": "wClose"},
      "RewardUpgradeViewContainer": {"$ref": "rewards"},
      "BuildingUpgradeTextViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "RewardRow",
        "components": [{"$type": "Game::Meta::BuildingUpgradeTextView", "titleText": {"$ref": "rTitle"},
            "currentValueText": {"$ref": "rNow"}, "improveValueText": {"$ref": "rNext"},
            "selectableComponent": {"$ref": "rNew"}, "maxLevelComponent": {"$ref": "rMax"}},
          {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "rNew", "selectables": [
            {"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "newMark"}]}]},
          {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "rMax", "selectables": [
            {"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "maxMark"}]}]}],
        "children": [{"name": "Title", "components": [{"$type": "Engine::UI::Text", "$id": "rTitle"}]},
                     {"name": "Now", "components": [{"$type": "Engine::UI::Text", "$id": "rNow"}]},
                     {"name": "Next", "components": [{"$type": "Engine::UI::Text", "$id": "rNext"}]},
                     {"name": "NewMark", "$id": "newMark", "active": false},
                     {"name": "MaxMark", "$id": "maxMark", "active": false}]}},
      "UpgradeTimeText": {"$ref": "wTime"}, "CostTitleText": {"$ref": "wCost"}, "ActionButtons": {"$ref": "actions"},
      "MaxLevelText": {"$ref": "wMax"},
      "levelUpgradeViews": [{"$ref": "m0"}, {"$ref": "m1"}, {"$ref": "m2"}, {"$ref": "m3"}, {"$ref": "m4"}],
      "UpgradeHighlightComponent": {"$ref": "wHighlight"}},
     {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "wHighlight"}],
   "children": [
    {"name": "WTitle", "components": [{"$type": "Engine::UI::Text", "$id": "wTitle"}]},
    {"name": "Materials", "$id": "materialsObject", "transform": {"$type": "Engine::RectTransform", "$id": "materials"}},
    {"name": "Rewards", "transform": {"$type": "Engine::RectTransform", "$id": "rewards"}},
    {"name": "Actions", "$id": "actions", "children": [
      {"name": "WUpgrade", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Engine::UI::Text", "$id": "wUpgradeText"},
          {"$type": "Modules::BaseUI::ConfirmTextButton", "$id": "wUpgrade", "text": {"$ref": "wUpgradeText"},
           "deactivateComponent": {"$ref": "wUpgradeOff"}},
          {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "wUpgradeOff"}]},
      {"name": "WStore", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Engine::UI::Text", "$id": "wStoreText"},
          {"$type": "Modules::BaseUI::SimpleTextButton", "$id": "wStore", "text": {"$ref": "wStoreText"}}]}]},
    {"name": "WClose", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "wClose"}]},
    {"name": "WTime", "components": [{"$type": "Engine::UI::Text", "$id": "wTime"}]},
    {"name": "WCost", "components": [{"$type": "Engine::UI::Text", "$id": "wCost"}]},
    {"name": "WMax", "components": [{"$type": "Engine::UI::Text", "$id": "wMax"}]},
    {"name": "M0", "components": [{"$type": "Engine::UI::Text", "$id": "m0t"}, {"$type": "Game::Meta::LevelUpgradeView", "$id": "m0", "text": {"$ref": "m0t"}, "selectableComponent": {"$ref": "m0s"}, "lockView": {"$ref": "m0l"}, "unlockView": {"$ref": "m0u"}}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "m0s", "selectables": [{"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "m0x"}]}]}],
     "children": [{"name": "L", "$id": "m0l"}, {"name": "U", "$id": "m0u"}, {"name": "X", "$id": "m0x", "active": false}]},
    {"name": "M1", "components": [{"$type": "Engine::UI::Text", "$id": "m1t"}, {"$type": "Game::Meta::LevelUpgradeView", "$id": "m1", "text": {"$ref": "m1t"}, "selectableComponent": {"$ref": "m1s"}, "lockView": {"$ref": "m1l"}, "unlockView": {"$ref": "m1u"}}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "m1s", "selectables": [{"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "m1x"}]}]}],
     "children": [{"name": "L", "$id": "m1l"}, {"name": "U", "$id": "m1u"}, {"name": "X", "$id": "m1x", "active": false}]},
    {"name": "M2", "components": [{"$type": "Engine::UI::Text", "$id": "m2t"}, {"$type": "Game::Meta::LevelUpgradeView", "$id": "m2", "text": {"$ref": "m2t"}, "selectableComponent": {"$ref": "m2s"}, "lockView": {"$ref": "m2l"}, "unlockView": {"$ref": "m2u"}}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "m2s", "selectables": [{"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "m2x"}]}]}],
     "children": [{"name": "L", "$id": "m2l"}, {"name": "U", "$id": "m2u"}, {"name": "X", "$id": "m2x", "active": false}]},
    {"name": "M3", "components": [{"$type": "Engine::UI::Text", "$id": "m3t"}, {"$type": "Game::Meta::LevelUpgradeView", "$id": "m3", "text": {"$ref": "m3t"}, "selectableComponent": {"$ref": "m3s"}, "lockView": {"$ref": "m3l"}, "unlockView": {"$ref": "m3u"}}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "m3s", "selectables": [{"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "m3x"}]}]}],
     "children": [{"name": "L", "$id": "m3l"}, {"name": "U", "$id": "m3u"}, {"name": "X", "$id": "m3x", "active": false}]},
    {"name": "M4", "components": [{"$type": "Engine::UI::Text", "$id": "m4t"}, {"$type": "Game::Meta::LevelUpgradeView", "$id": "m4", "text": {"$ref": "m4t"}, "selectableComponent": {"$ref": "m4s"}, "lockView": {"$ref": "m4l"}, "unlockView": {"$ref": "m4u"}}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "m4s", "selectables": [{"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "m4x"}]}]}],
     "children": [{"name": "L", "$id": "m4l"}, {"name": "U", "$id": "m4u"}, {"name": "X", "$id": "m4x", "active": false}]}]},
  {"name": "Hud", "components": [{"$type": "Game::Meta::CampHudView", "$id": "hud", "campBuildingUpgradeView": {"$ref": "window"},
      "navigationView": {"$ref": "nav"}, "buildingButtons": {"keyData": [0], "valueData": [{"$ref": "storageTab"}]}}]},
  {"name": "Nav", "components": [{"$type": "Game::Meta::CampNavigationView", "$id": "nav", "campScreenDictionary": {
      "keyData": [4, 7], "valueData": [{"CampScreenView": {"$ref": "storageScreen"}, "OpenButton": {"$ref": "storageTab"}},
                                       {"CampScreenView": {"$ref": "shopScreen"}, "OpenButton": {"$ref": "shopTab"}}]}}]},
  {"name": "StorageTab", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SelectableButton", "$id": "storageTab", "selectableComponent": {"$ref": "storageTabMark"}, "deactivateComponent": {"$ref": "storageTabOff"}}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "storageTabMark", "selectables": [{"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "storageTabSelected"}]}]}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "storageTabOff"}], "children": [{"name": "StorageTabSelected", "$id": "storageTabSelected", "active": false}]},
  {"name": "ShopTab", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SelectableButton", "$id": "shopTab", "selectableComponent": {"$ref": "shopTabMark"}, "deactivateComponent": {"$ref": "shopTabOff"}}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "shopTabMark", "selectables": [{"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "shopTabSelected"}]}]}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "shopTabOff"}], "children": [{"name": "ShopTabSelected", "$id": "shopTabSelected", "active": false}]},
  {"name": "StorageScreen", "active": false, "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "sGroup"},
      {"$type": "Game::Meta::CampScreenView", "$id": "storageScreen", "canvasGroup": {"$ref": "sGroup"}, "useScale": false}]},
  {"name": "ShopScreen", "active": false, "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "pGroup"},
      {"$type": "Game::Meta::CampScreenView", "$id": "shopScreen", "canvasGroup": {"$ref": "pGroup"}, "useScale": false}]}]})";

// Searches depth first, a parent before its children, and returns the first match or null. Names
// repeat in the tree, so the starting object matters: from the root, "Title" is the panel's title,
// since Panel is the first child. Inactive objects are found too, which the tests need because
// Window and both screens start hidden.
std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    if (root->Name() == name) return root;
    for (const auto& child : root->ChildObjects())
        if (auto found = Find(child, name)) return found;
    return nullptr;
}

// Gives each test a started camp with a Storage building at level 0. Each of its five levels costs
// 4 wood, asks for player level 1, takes 90 seconds, sets the bag size to 10 and carries one
// hidden reward.
class CampBuildingScreensTest : public CampFixture {
protected:
    void SetUp() override {
        // Has to run first: the game, camp, log, wood and controller used below are inherited from
        // the base fixture.
        CampFixture::SetUp();
        // The English texts the assertions compare with. {0} takes the value, so level 1 reads
        // "Lvl 1" from "Lvl {0}".
        Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "CampPlaceType.Storage": {"English": "Storage"}, "UI.Stats_Lvl_Before_Format": {"English": "Lvl {0}"},
            "UI.BuildingMaterialCost": {"English": "Cost"}, "UI.BuildingUpgradeNotEnough": {"English": "Not enough"},
            "UI.BuildingUpgradeTimeDescription": {"English": "Takes {0}"}, "UI.Bag": {"English": "Bag"}}})", "test");
        auto configs = std::make_shared<Game::Gameplay::GameConfigService>();
        configs->CampBuildingConfigService = std::make_shared<Game::Gameplay::CampBuildingConfigService>();
        // Two separate empty sprites are enough, because the tests compare the icons by pointer
        // and never look at an image.
        configs->CampBuildingConfigService->BuildIcon = std::make_shared<Engine::Sprite>();
        configs->CampBuildingConfigService->UpgradeIcon = std::make_shared<Engine::Sprite>();
        configs->ItemViewRarityConfig = std::make_shared<Game::Meta::ItemViewRarityConfig>();
        configs->ItemViewRarityConfig->Colors[ItemRarity::Common] = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        config = configs->CampBuildingConfigService;
        // Registered before the tree is built and the camp started, so the configs are already
        // there for whatever asks for them.
        GameContextAPI::AddGameConfigService(*game, configs);

        Engine::ObjectTemplate ui;
        // Each "$ref" in the template points to the object or component with the same "$id". The
        // material and reward rows are templates nested inside the window's data, so no row exists
        // in the tree until one is instantiated.
        ui.SetRoot(Engine::Json::parse(UI_TEMPLATE));
        root = ui.Instantiate();
        // On failure this prints the first log entry, if there is one. A fatal failure in SetUp
        // also keeps the test body from running on null views.
        ASSERT_NE(root, nullptr) << (log->Entries().empty() ? "" : log->Entries()[0].message);
        panel = Find(root, "Panel")->GetComponent<CampBuildingView>();
        presenter = Find(root, "Presenter")->GetComponent<CampBuildingPresenter>();
        visual = Find(root, "Visual")->GetComponent<CampBuildingVisual>();
        window = Find(root, "Window")->GetComponent<CampBuildingUpgradeView>();
        hud = Find(root, "Hud")->GetComponent<CampHudView>();
        navigation = Find(root, "Nav")->GetComponent<CampNavigationView>();
        storageScreen = Find(root, "StorageScreen")->GetComponent<CampScreenView>();
        shopScreen = Find(root, "ShopScreen")->GetComponent<CampScreenView>();
        // The HUD and navigation enter the camp's context, and the HUD is also added as a system,
        // all before StartCamp.
        CampContextAPI::AddCampHudView(*camp, hud);
        CampContextAPI::AddCampNavigationView(*camp, navigation);
        camp->AddSystem(hud);

        reward = std::make_shared<InventoryUpgradeReward>();
        reward->Title = "UI.Bag";
        reward->InventorySize = 10;
        // A reward flagged as hidden, present to prove that the upgrade window makes no row for
        // it.
        auto hidden = std::make_shared<BuildingUpgradeReward>();
        RewardMetaData secret;
        secret.IsHide = true;
        hidden->SetRewardMetaData(secret);
        std::vector<BuildingUpgradeLevelCondition> levels;
        // All five levels share the same two reward objects and the same price, so a test can
        // start from whichever level it needs.
        for (int i = 0; i < 5; ++i) levels.push_back(Level({Material(wood, 4)}, 1, 90.0f, {reward, hidden}));
        building = AddBuilding("Storage", Config("storage", levels));
        // Presenter, view and visual are given to the building before the camp starts.
        building->SetPresenter(presenter);
        building->SetView(panel);
        building->SetVisual(visual);
        // The type under which the navigation holds StorageScreen, so the panel's open button
        // leads there.
        building->SetScreenType(CampScreenType::Storage);
        // Run only once everything above is wired. The two start-game calls are made by hand here,
        // the service before the HUD.
        StartCamp();
        service->OnStartGame();
        hud->OnStartGame();
    }

    // Dereferences without a check, so the name must belong to an existing object that has a Text
    // component.
    Engine::UI::Text& Text(const std::string& object) { return *Find(root, object)->GetComponent<Engine::UI::Text>(); }
    // Reads the flag of the named object itself; like Text, it expects the object to exist.
    bool Active(const std::string& object) { return Find(root, object)->ActiveSelf(); }
    // Stands in for the player walking into the zone, without moving anything.
    void Enter() { building->OnEnter(); }

    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<Game::Gameplay::CampBuildingConfigService> config;
    std::shared_ptr<CampBuildingView> panel;
    std::shared_ptr<CampBuildingPresenter> presenter;
    std::shared_ptr<CampBuildingVisual> visual;
    std::shared_ptr<CampBuildingUpgradeView> window;
    std::shared_ptr<CampHudView> hud;
    std::shared_ptr<CampNavigationView> navigation;
    std::shared_ptr<CampScreenView> storageScreen, shopScreen;
    // Kept as a member next to the building; its size of 10 is what the bag should have after a
    // confirmed level.
    std::shared_ptr<InventoryUpgradeReward> reward;
    std::shared_ptr<CampBuilding> building;
};

// At level 0 there is nothing to open, so the panel offers only the button with the build icon.
// From level 1 the open button appears and the same button shows the upgrade icon.
TEST_F(CampBuildingScreensTest, ThePanelShowsWhileThePlayerIsInTheZoneAndANewBuildingCanOnlyBeBuilt)
{
    EXPECT_FALSE(panel->IsShow());
    Enter();
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(Active("Entered"));
    EXPECT_EQ(Text("Title").GetText(), "Storage");
    EXPECT_EQ(Text("Lvl").GetText(), "Lvl 0");
    EXPECT_FALSE(Active("Open")); // not built yet
    EXPECT_FALSE(Active("Ads"));
    EXPECT_EQ(Find(root, "UpIcon")->GetComponent<Engine::UI::Image>()->Sprite(), config->BuildIcon);
    // The visual's two models follow the level: Model1 stays hidden at level 0 and appears at
    // level 1.
    EXPECT_TRUE(Active("Model0"));
    EXPECT_FALSE(Active("Model1"));

    // The level changes while the player stands in the zone, and the panel has to follow without
    // being entered again.
    controller->SetLevel(*building, 1);
    EXPECT_EQ(Text("Lvl").GetText(), "Lvl 1");
    EXPECT_TRUE(Active("Open"));
    EXPECT_EQ(Find(root, "UpIcon")->GetComponent<Engine::UI::Image>()->Sprite(), config->UpgradeIcon);
    EXPECT_TRUE(Active("Model1"));

    // Leaving hides both the panel and the visual's entered mark.
    building->OnExit();
    EXPECT_FALSE(panel->IsShow());
    EXPECT_FALSE(Active("Entered"));
}

TEST_F(CampBuildingScreensTest, TheWindowShowsLevelsMaterialsAndRewardsAndFollowsCountChanges)
{
    // Level 2 of 5 leaves room for two markers on either side, so all five are in use.
    controller->SetLevel(*building, 2);
    // 1 unit in storage and 2 in the bag: the window must add both stocks to reach the 3 of 4 it
    // shows.
    storage->AddItems(wood->InstantiateItem(), 1);
    playerInventory->AddItems(wood->InstantiateItem(), 2);
    Enter();
    // With no finished build waiting, the click opens the window, which takes the panel's place,
    // and does not start a build.
    panel->UpgradeButton()->Click();
    EXPECT_TRUE(window->IsShow());
    EXPECT_FALSE(panel->IsShow());

    // Markers 0..4 around level 2: 0 and 1 unlocked, 2 selected, 3 and 4 locked.
    for (int i = 0; i < 5; ++i) {
        const std::string m = "M" + std::to_string(i);
        EXPECT_TRUE(Active(m)) << m;
        EXPECT_EQ(Text(m).GetText(), std::to_string(i));
    }
    // The search is nested because each marker has children named U, L and X, wired as its unlock
    // view, lock view and selection mark.
    EXPECT_TRUE(Find(Find(root, "M1"), "U")->ActiveSelf());
    EXPECT_TRUE(Find(Find(root, "M3"), "L")->ActiveSelf());
    EXPECT_TRUE(Find(Find(root, "M2"), "X")->ActiveSelf());
    EXPECT_EQ(Text("WCost").GetText(), "Cost");

    // One material row (3 of 4, not enough), one reward row (the hidden reward makes none).
    auto& presenterOfWindow = *hud->BuildingUpgradePresenter();
    // Fatal on a wrong size, because the row is indexed right after.
    ASSERT_EQ(presenterOfWindow.MaterialViews().size(), 1u);
    auto row = presenterOfWindow.MaterialViews()[0];
    // The row template carries a default rarity config of its own, so a default one here gives the
    // same red and green.
    auto rarity = Game::Meta::ItemViewRarityConfig{};
    EXPECT_EQ(row->Text()->GetText(), "3/4");
    EXPECT_EQ(row->Text()->Color(), rarity.RedNotEnoughColor);
    ASSERT_EQ(presenterOfWindow.TextViews().size(), 1u);
    // This text has two uses: it says what is wrong while materials are missing and gives the
    // build time once they suffice.
    EXPECT_EQ(Text("WTime").GetText(), "Not enough");
    EXPECT_TRUE(Active("WStore"));
    EXPECT_EQ(Text("WUpgrade").GetText(), "Upgrade");

    // Picking up the missing unit turns the row green and offers the build, without reopening.
    playerInventory->AddItems(wood->InstantiateItem(), 1);
    // The rows are fetched again because the stock change may have rebuilt them. The size of 1
    // shows that no old row was left behind.
    ASSERT_EQ(presenterOfWindow.MaterialViews().size(), 1u);
    row = presenterOfWindow.MaterialViews()[0];
    EXPECT_EQ(row->Text()->GetText(), "4/4");
    EXPECT_EQ(row->Text()->Color(), rarity.GreenEnoughColor);
    EXPECT_FALSE(Active("WStore"));
    // Searching backwards from position 0 is a test for the beginning of the text. How the 90
    // seconds are written stays open.
    EXPECT_EQ(Text("WTime").GetText().rfind("Takes ", 0), 0u);

    // Building closes the window and brings the panel back with the build running.
    window->UpgradeButton()->Click();
    EXPECT_FALSE(window->IsShow());
    // The player never left the zone, so closing the window shows the panel again.
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(building->IsUpgrading);
    // The price of 4 used up everything held: 1 from storage and 3 from the bag.
    EXPECT_EQ(Held(*storage, wood) + Held(*playerInventory, wood), 0);
}

// The strip starts two levels below the current one and ends at the maximum. At level 2 it showed
// 0 to 4; at level 5 of 5 it shows 3, 4 and 5, which leaves M3 and M4 unused and hidden.
TEST_F(CampBuildingScreensTest, AtTheMaximumTheStripShowsThreeMarkersAndTheCostsGiveWayToTheMaxText)
{
    controller->SetLevel(*building, 5);
    Enter();
    // The button still opens the window at the maximum, where there is nothing left to buy.
    panel->UpgradeButton()->Click();
    EXPECT_EQ(Text("M0").GetText(), "3");
    EXPECT_EQ(Text("M2").GetText(), "5");
    EXPECT_FALSE(Active("M3"));
    EXPECT_FALSE(Active("M4"));
    // The maximum text replaces the cost title, the action buttons and the material list, so all
    // three have to go.
    EXPECT_TRUE(Active("WMax"));
    EXPECT_FALSE(Active("WCost"));
    EXPECT_FALSE(Active("Actions"));
    EXPECT_FALSE(Active("Materials"));
    // Rewards stay listed at the maximum, still without a row for the hidden one.
    ASSERT_EQ(hud->BuildingUpgradePresenter()->TextViews().size(), 1u);
    auto rewardRow = hud->BuildingUpgradePresenter()->TextViews()[0];
    // Searched from the row itself, since rows are instantiated from their own template. MaxMark
    // starts inactive there, so an active one was switched on for the maximum.
    EXPECT_TRUE(Find(rewardRow->GameObject(), "MaxMark")->ActiveSelf());
    // Closing without a build also brings the panel back, as the player is still in the zone.
    window->CloseButton()->Click();
    EXPECT_FALSE(window->IsShow());
    EXPECT_TRUE(panel->IsShow());
}

TEST_F(CampBuildingScreensTest, ARunOutBuildIsConfirmedFromThePanelAtOnce)
{
    Enter();
    // Exactly the price of one level, so the start below succeeds.
    storage->AddItems(wood->InstantiateItem(), 4);
    ASSERT_TRUE(controller->StartUpgrade(*building));
    // A few frames let the panel pick up the running build before its texts and buttons are read.
    Steps(3);
    EXPECT_TRUE(Active("Ads")); // the build runs and no ad cooldown does
    EXPECT_FALSE(Text("UpText").GetText().empty());
    // Empties the countdown instead of stepping through 90 seconds; the next frame then completes
    // the build.
    building->TimerComponent()->Countdown()->SetTime(0.0f);
    Step();
    EXPECT_TRUE(building->IsCompleted);
    EXPECT_TRUE(Active("Completed"));
    // A finished build has no time left to shorten or show, so the ad button and the remaining
    // time both go.
    EXPECT_FALSE(Active("Ads"));
    EXPECT_EQ(Text("UpText").GetText(), "");

    // With a finished build waiting, the same button confirms it directly. The window stays closed
    // and the level goes from 0 to 1.
    panel->UpgradeButton()->Click();
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(controller->GetUpgrade(*building)->Level(), 1);
    EXPECT_FALSE(building->IsCompleted);
    EXPECT_FALSE(Active("Completed"));
    // The confirmed level ran its reward, which set the bag to 10.
    EXPECT_EQ(playerInventory->MaxCount()->Value(), 10);
}

// The presenter is told the outcome of the ad directly, so no ad is shown. The player is not in
// the zone here, and the grant works all the same.
TEST_F(CampBuildingScreensTest, AGrantedAdTakesTenSecondsOffAndStartsTheMinuteCooldown)
{
    storage->AddItems(wood->InstantiateItem(), 4);
    ASSERT_TRUE(controller->StartUpgrade(*building));
    // Less than the ten seconds an ad takes off, so the result has to stop at 0 and not become 4 -
    // 10 = -6.
    building->TimerComponent()->Countdown()->SetTime(4.0f);
    // An ad that was not granted leaves the time as it was.
    presenter->FinishShowRewarded(false);
    EXPECT_FLOAT_EQ(building->TimerComponent()->GetTime(), 4.0f);
    // Read after the refused ad, so the difference covers the granted one only.
    const long saves = Saves();
    presenter->FinishShowRewarded(true);
    EXPECT_FLOAT_EQ(building->TimerComponent()->GetTime(), 0.0f);
    // The grant starts a separate countdown of 60 seconds for the ads, and the ad button is hidden
    // while it plays.
    EXPECT_FLOAT_EQ(building->TimerComponent()->AdsCountdown()->GetDuration(), 60.0f);
    EXPECT_TRUE(building->TimerComponent()->AdsCountdown()->IsPlaying());
    EXPECT_FALSE(Active("Ads"));
    EXPECT_EQ(Saves() - saves, 1);
    // The ad only empties the timer; one more frame lets the build complete in the usual way.
    Step();
    EXPECT_TRUE(building->IsCompleted);
}

TEST_F(CampBuildingScreensTest, TheOpenButtonOpensTheBuildingsScreenAndClosingItBringsThePanelBack)
{
    // The open button is offered from level 1 on, so the building must have that level before the
    // click.
    controller->SetLevel(*building, 1);
    Enter();
    auto tab = Find(root, "StorageTab")->GetComponent<Modules::BaseUI::SelectableButton>();
    panel->OpenButton()->Click();
    EXPECT_TRUE(storageScreen->IsShow());
    // The panel makes room for the screen although the player is still in the zone.
    EXPECT_FALSE(panel->IsShow());

    EXPECT_TRUE(Find(root, "StorageTab")->GetComponent<Modules::BaseUI::SelectableButton>() == tab);

    // Opening the shop closes the storage screen. The panel is already back before a frame is
    // stepped, while the storage screen is checked only after its fade has run.
    navigation->OpenScreen(CampScreenType::Shop); // one screen at a time: the storage hides
    EXPECT_TRUE(shopScreen->IsShow());
    EXPECT_TRUE(panel->IsShow()); // the storage's OnClosed, still in the zone
    Steps(60);                    // the hide's fade
    EXPECT_FALSE(storageScreen->IsShow());
}

TEST_F(CampBuildingScreensTest, TheHudsBuildingButtonWaitsForTheFirstLevel)
{
    // The HUD's building button and the navigation's storage tab are one object in the template,
    // so this reads the state the HUD gives it.
    auto tab = Find(root, "StorageTab")->GetComponent<Modules::BaseUI::SelectableButton>();
    EXPECT_FALSE(tab->Button()->IsInteractable());
    // The button has to follow the level at once, with no frame stepped in between.
    controller->SetLevel(*building, 1);
    EXPECT_TRUE(tab->Button()->IsInteractable());
    // One building makes one presenter, and looking it up by the building must return that same
    // object and not a new one.
    ASSERT_EQ(hud->HudViewPresenter()->Presenters().size(), 1u);
    EXPECT_EQ(hud->HudViewPresenter()->GetPresenter(*building), hud->HudViewPresenter()->Presenters()[0]);
}

} // namespace
