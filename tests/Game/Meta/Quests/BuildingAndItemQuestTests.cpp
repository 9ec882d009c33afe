/*
 * Checks location quests that wait for a camp building's level or for items in the player's
 * inventory, from start through completion to the release of their listeners. A test plays one
 * quest config inside a small scene, adds the building or inventory the quest depends on, starts
 * the quest line and then changes the level or the item count. The fixtures build on each other:
 * the item tests reuse the building fixture's scene, and the infirmary tests add piles with an
 * outline. What a quest depends on can be added after the scene is running, which lets tests cover
 * a quest that can't start yet. The last test reads the same kinds of config from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Rendering/Outline.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/InfirmaryTrashInventories.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/Quests/CheckCampBuildingLevelService.h"
#include "Game/Meta/Quests/CheckCampBuildingLevel_LocationQuestConfig.h"
#include "Game/Meta/Quests/FindInfirmaryMaterialsLocationQuest.h"
#include "Game/Meta/Quests/FindItemLocationQuest.h"
#include "QuestSceneFixture.h"

namespace {

using namespace QuestTesting;
using Engine::LogLevel;

// Holds a scene with a single quest, whose id is "task", and counts how often its completion event
// is raised. The counter tells a single completion from a repeated one, which the quest state
// alone can't show.
class BuildingAndItemQuestTests : public QuestSceneTest {
protected:
    // A scene whose one quest line holds the one location quest, its pointer on "spot".
    void Play(const std::shared_ptr<LocationQuestConfig>& config) {
        // The three keys tie the quest to the scene: "spot" is the transform the pointer tracks
        // and "done" is the event raised on completion. Both are registered under the same names
        // further down, before the game starts.
        config->Id = "task";
        config->TrackPointKey = "spot";
        config->OnCompleteEventsKey = "done";
        BuildScene({Global("G", {Sub("S", {config})})});
        StartScene();
        // The building registry starts empty. Tests add buildings themselves, so they decide
        // whether a quest finds its building.
        buildings = Engine::GameObject::Create("Buildings")->AddComponent<CheckCampBuildingLevelService>();
        Corvel::Contexts::QuestsContextAPI::SetCheckCampBuildingLevelService(*context, buildings);
        points->InteractiveObjects()["spot"] = Engine::GameObject::Create("Spot")->Transform();
        sceneEvents->InteractiveObjects()["done"].AddListener([this] { ++completionEvents; });
        StartGame();
    }
    void StartQuestLine() { Manager().StartGlobalQuest("G"); }
    // The quest is looked up again on each call, so Play must have run before this is used.
    QuestState State() { return LocationQuestOf("task")->State(); }
    bool PointerShown() { return marker->GameObject()->ActiveSelf(); }

    // The level is set before the building is registered, so a quest that finds it sees the
    // intended level. The key has to be the name of the building type, as that is what the quest
    // searches for. Tests keep the returned building to raise its level later.
    std::shared_ptr<CampBuilding> AddBuilding(const std::string& key, int level) {
        auto building = Engine::GameObject::Create(key)->AddComponent<CampBuilding>();
        building->Level()->SetValue(level);
        buildings->InteractiveObjects()[key] = building;
        return building;
    }

    // Kept out of Play so that a test can start the quest line while the context has no inventory
    // yet.
    std::shared_ptr<Inventory> AddPlayerInventory() {
        auto inventory = InventoryTesting::MakeInventory();
        Corvel::Contexts::GameContextAPI::AddInventory(*context, inventory);
        return inventory;
    }

    std::shared_ptr<CheckCampBuildingLevelService> buildings;
    int completionEvents = 0;
};

std::shared_ptr<CheckCampBuildingLevel_LocationQuestConfig> BuildingQuest(CampBuildingType type, int level) {
    auto config = std::make_shared<CheckCampBuildingLevel_LocationQuestConfig>();
    config->CampBuildingType = type;
    config->CampBuildingLevel = level;
    return config;
}

// Each type is tried twice, before and after its building is registered. Buildings from earlier
// rounds stay in the registry, so the first check also proves that a quest does not accept another
// type's building.
TEST_F(BuildingAndItemQuestTests, ABuildingQuestFindsItsBuildingByTheTypeName) {
    const struct {
        CampBuildingType type;
        const char* key;
    } cases[] = {{CampBuildingType::Storage, "Storage"},
                 {CampBuildingType::Infirmary, "Infirmary"},
                 {CampBuildingType::Armory, "Armory"},
                 {CampBuildingType::AssemblyStation, "AssemblyStation"},
                 {CampBuildingType::Pickup, "Pickup"}};
    auto config = BuildingQuest(CampBuildingType::Storage, 1);
    Play(config);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The quest keeps reading this config object, so changing the type here redirects the
        // existing quest without a new scene.
        config->CampBuildingType = c.type;
        EXPECT_FALSE(LocationQuestOf("task")->CanCompleteQuest());
        // The building is at level 0 while the quest asks for 1. CanCompleteQuest is still true,
        // since it tells whether the building can be found and not whether the level is reached.
        AddBuilding(c.key, 0);
        EXPECT_TRUE(LocationQuestOf("task")->CanCompleteQuest());
    }
    // A value outside the five types above matches no building, so the quest can't be completed.
    config->CampBuildingType = static_cast<CampBuildingType>(9);
    EXPECT_FALSE(LocationQuestOf("task")->CanCompleteQuest());
}

// The need is level 2: raising the building to 1 changes nothing, and 2 completes the quest, hides
// the pointer and raises the event once.
TEST_F(BuildingAndItemQuestTests, ABuildingQuestCompletesOnceWhenTheLevelIsReached) {
    Play(BuildingQuest(CampBuildingType::Infirmary, 2));
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::NotStarted);  // no building: not started in this scene
    auto infirmary = AddBuilding("Infirmary", 0);
    // The earlier start left the quest not started, so it has to be started again now that its
    // building exists.
    Manager().StartFromLocationQuest("task");
    EXPECT_EQ(State(), QuestState::Started);
    EXPECT_TRUE(PointerShown());
    infirmary->Level()->SetValue(1);
    EXPECT_EQ(State(), QuestState::Started);
    infirmary->Level()->SetValue(2);
    EXPECT_EQ(State(), QuestState::Completed);
    EXPECT_FALSE(PointerShown());
    EXPECT_EQ(completionEvents, 1);
    // A listener still attached would try to complete a finished quest, which logs the error
    // looked for below. The other tests use the same check to prove that a quest has let go.
    infirmary->Level()->SetValue(3);  // unsubscribed
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Quest is not started! task"));
}

// Level 3 is above the need of 2, so the comparison has to accept higher levels and not just an
// equal one. The later change to 4 must not reach the quest.
TEST_F(BuildingAndItemQuestTests, ABuildingAtTheLevelAlreadyCompletesAtStartAndStopsListening) {
    Play(BuildingQuest(CampBuildingType::Armory, 2));
    auto armory = AddBuilding("Armory", 3);
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Completed);
    EXPECT_EQ(completionEvents, 1);
    armory->Level()->SetValue(4);
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Quest is not started! task"));
}

// Here the completion does not come from the building, so the subscription has to be dropped on
// that path too. Level 5 would meet the need if the quest were still listening.
TEST_F(BuildingAndItemQuestTests, ABuildingQuestCompletedAnotherWayStopsListening) {
    Play(BuildingQuest(CampBuildingType::Pickup, 5));
    auto pickup = AddBuilding("Pickup", 0);
    StartQuestLine();
    LocationQuestOf("task")->CompleteImmediately();
    pickup->Level()->SetValue(5);
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Quest is not started! task"));
}

// Sets a single loot entry on the config passed in and returns that same object. The infirmary
// configs go through here as well and keep their own type behind the base pointer.
std::shared_ptr<FindItemLocationQuestConfig> WithLoot(std::shared_ptr<FindItemLocationQuestConfig> config,
                                                      const InventoryItemConfigPtr& item, int count) {
    config->Loot = {Loot(item, count)};
    return config;
}

// Adds two stackable items that serve both as loot entries in a config and as the units put into
// the inventory, so the two sides refer to the same item.
class ItemQuestTests : public BuildingAndItemQuestTests {
protected:
    InventoryItemConfigPtr wood = InventoryTesting::MakeConfig(InventoryTesting::MakeStack("Wood", 10));
    InventoryItemConfigPtr nails = InventoryTesting::MakeConfig(InventoryTesting::MakeStack("Nails", 10));
};

// The need is 3 wood and 2 nails. An empty inventory fails, 5 wood with no nails fails, 1 nail is
// still short, and the second nail makes it pass. An empty loot list passes at once, while an
// entry without an item fails even with a count of 0.
TEST_F(ItemQuestTests, TheLootTestNeedsEveryEntryInItsCount) {
    auto inventory = InventoryTesting::MakeInventory();
    EXPECT_TRUE(FindItemLocationQuest::HasLoot(*inventory, {}));
    const std::vector<Loot> loot{Loot(wood, 3), Loot(nails, 2)};
    EXPECT_FALSE(FindItemLocationQuest::HasLoot(*inventory, loot));
    inventory->AddItemUnits(wood->Item(), 5);
    EXPECT_FALSE(FindItemLocationQuest::HasLoot(*inventory, loot));
    inventory->AddItemUnits(nails->Item(), 1);
    EXPECT_FALSE(FindItemLocationQuest::HasLoot(*inventory, loot));
    inventory->AddItemUnits(nails->Item(), 1);
    EXPECT_TRUE(FindItemLocationQuest::HasLoot(*inventory, loot));
    EXPECT_FALSE(FindItemLocationQuest::HasLoot(*inventory, {Loot(nullptr, 0)}));
}

// Without an inventory the quest logs False and stays not started. Once there is one it can start,
// and with a need of 3 wood the first 2 units leave it running while the third completes it.
TEST_F(ItemQuestTests, AnItemQuestWaitsForTheInventoryAndCompletesOnceFromItsCountChange) {
    Play(WithLoot(std::make_shared<FindItemLocationQuestConfig>(), wood, 3));
    StartQuestLine();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Can complete task = False"));
    EXPECT_EQ(State(), QuestState::NotStarted);

    auto inventory = AddPlayerInventory();
    Manager().StartFromLocationQuest("task");
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Can complete task = True"));
    EXPECT_EQ(State(), QuestState::Started);
    inventory->AddItemUnits(wood->Item(), 2);
    EXPECT_EQ(State(), QuestState::Started);
    inventory->AddItemUnits(wood->Item(), 1);
    EXPECT_EQ(State(), QuestState::Completed);
    EXPECT_EQ(completionEvents, 1);
    EXPECT_FALSE(PointerShown());
    // The listener is gone after completion, although it was removed while the inventory's own
    // count change was being raised.
    EXPECT_EQ(inventory->OnCountChanged.Count(), 0u);
}

// The items are already there, so completion happens inside the start and no listener may stay
// behind on the inventory.
TEST_F(ItemQuestTests, ItemsHeldAlreadyCompleteTheQuestAtStartWithoutAListener) {
    Play(WithLoot(std::make_shared<FindItemLocationQuestConfig>(), wood, 1));
    auto inventory = AddPlayerInventory();
    inventory->AddItemUnits(wood->Item(), 1);
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Completed);
    EXPECT_EQ(completionEvents, 1);
    EXPECT_EQ(inventory->OnCountChanged.Count(), 0u);
}

// The listener count goes from 1 while the quest runs to 0 as soon as it is completed directly,
// before any nails arrive.
TEST_F(ItemQuestTests, AnItemQuestCompletedAnotherWayStopsListening) {
    Play(WithLoot(std::make_shared<FindItemLocationQuestConfig>(), nails, 1));
    auto inventory = AddPlayerInventory();
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Started);
    EXPECT_EQ(inventory->OnCountChanged.Count(), 1u);
    LocationQuestOf("task")->CompleteImmediately();
    EXPECT_EQ(inventory->OnCountChanged.Count(), 0u);
    inventory->AddItemUnits(nails->Item(), 1);
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Quest is not started! task"));
}

TEST_F(ItemQuestTests, TheItemQuestsTrackingShowsAndHidesThePointer) {
    Play(WithLoot(std::make_shared<FindItemLocationQuestConfig>(), wood, 1));
    AddPlayerInventory();
    StartQuestLine();
    // The pointer is hidden by hand first, so that the check after ShowTrackText proves the call
    // itself turned it on.
    Pointer()->Hide();
    LocationQuestOf("task")->ShowTrackText();
    EXPECT_TRUE(Pointer()->IsEnabled());
    LocationQuestOf("task")->StopTrack();
    EXPECT_FALSE(Pointer()->IsEnabled());
}

// Adds the trash piles that this kind of quest lights up and hides. The outline sits on the same
// object as the component, while the pile is an object of its own.
class InfirmaryQuestTests : public ItemQuestTests {
protected:
    void SetUp() override {
        ItemQuestTests::SetUp();
        auto object = Engine::GameObject::Create("Trash");
        trash = object->AddComponent<InfirmaryTrashInventories>();
        outline = object->AddComponent<Engine::Rendering::Outline>();
        // Switched off at first, so an enabled outline in a test means the quest lit it.
        outline->SetEnabled(false);
        pile = Engine::GameObject::Create("Pile");
        trash->SetInventories({pile});
        trash->SetOutline(outline);
    }

    std::shared_ptr<InfirmaryTrashInventories> trash;
    std::shared_ptr<Engine::Rendering::Outline> outline;
    std::shared_ptr<Engine::GameObject> pile;
};

// This kind differs from the plain item quest in its feedback: the outline is lit instead of the
// pointer, and completion hides the pile and leaves the "done" event unraised. Progress still
// follows the inventory, and the listener is released in the same way.
TEST_F(InfirmaryQuestTests, TheInfirmaryQuestLightsThePilesAndHidesThemOnCompletionWithoutTheCompletionEvent) {
    Play(WithLoot(std::make_shared<FindInfirmaryMaterialsLocationQuestConfig>(), wood, 2));
    auto inventory = AddPlayerInventory();
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Started);
    EXPECT_FALSE(PointerShown());
    EXPECT_TRUE(outline->Enabled());
    inventory->AddItemUnits(wood->Item(), 2);
    EXPECT_EQ(State(), QuestState::Completed);
    EXPECT_FALSE(outline->Enabled());
    EXPECT_FALSE(pile->ActiveSelf());
    EXPECT_EQ(completionEvents, 0);
    EXPECT_EQ(inventory->OnCountChanged.Count(), 0u);
}

// Completion at the start has to run the same clean-up as a later one: the pile is hidden, and the
// outline must not be left lit.
TEST_F(InfirmaryQuestTests, MaterialsHeldAtStartCompleteTheQuestAndLeaveThePilesDark) {
    Play(WithLoot(std::make_shared<FindInfirmaryMaterialsLocationQuestConfig>(), wood, 1));
    auto inventory = AddPlayerInventory();
    inventory->AddItemUnits(wood->Item(), 1);
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Completed);
    EXPECT_FALSE(outline->Enabled());
    EXPECT_FALSE(pile->ActiveSelf());
}

TEST_F(InfirmaryQuestTests, WithoutThePilesTheQuestStillRuns) {
    // The piles are destroyed and a step is run before the quest is built, so the quest has no
    // piles to light or hide and must complete from the inventory alone.
    Engine::Destroy(trash->GameObject());
    Step();
    Play(WithLoot(std::make_shared<FindInfirmaryMaterialsLocationQuestConfig>(), wood, 1));
    auto inventory = AddPlayerInventory();
    StartQuestLine();
    inventory->AddItemUnits(wood->Item(), 1);
    EXPECT_EQ(State(), QuestState::Completed);
}

// Reads one config of each kind through the "$type" names, so renaming a type or a field would
// break quest data in this form.
TEST_F(BuildingAndItemQuestTests, TheNewKindsReadFromQuestData) {
    auto source = std::make_shared<Engine::MemoryAssetSource>();
    source->Set("Configs/Item.json", R"({"$type": "Game::Meta::InventoryItemConfig", "Item": {"Id": "Wood"}})");
    // Enum fields are stored as numbers, and 3 has to read as AssemblyStation; reordering the enum
    // would change what existing data means. The loot entry points to its item through an "$asset"
    // path, which is resolved from the same source.
    source->Set("Configs/Quests.json", R"({"$type": "Game::Meta::SubQuestConfig", "Id": "S", "LocationQuestConfigs": [
        {"$type": "Game::Meta::CheckCampBuildingLevel_LocationQuestConfig", "Id": "a", "CampBuildingType": 3, "CampBuildingLevel": 2},
        {"$type": "Game::Meta::FindItemLocationQuestConfig", "Id": "b", "Loot": [{"ItemConfig": {"$asset": "Configs/Item.json"}, "Count": 4}]},
        {"$type": "Game::Meta::FindInfirmaryMaterialsLocationQuestConfig", "Id": "c", "Loot": []}]})");
    Engine::AssetDatabase database(source);
    const auto sub = database.Load<SubQuestConfig>("Configs/Quests.json");
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->LocationQuestConfigs.size(), 3u);
    const auto building = std::dynamic_pointer_cast<CheckCampBuildingLevel_LocationQuestConfig>(sub->LocationQuestConfigs[0]);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->CampBuildingType, CampBuildingType::AssemblyStation);
    EXPECT_EQ(building->CampBuildingLevel, 2);
    const auto items = std::dynamic_pointer_cast<FindItemLocationQuestConfig>(sub->LocationQuestConfigs[1]);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->Loot.size(), 1u);
    EXPECT_EQ(items->Loot[0].ItemConfig->Item()->Id(), "Wood");
    EXPECT_EQ(items->Loot[0].Count, 4);
    // The config's own CreateQuest decides the quest kind, so the cast fails if the infirmary
    // config falls back to the plain item quest it is related to.
    EXPECT_NE(std::dynamic_pointer_cast<FindInfirmaryMaterialsLocationQuest>(sub->LocationQuestConfigs[2]->CreateQuest()), nullptr);
}

} // namespace
