/*
 * Exercises camp building upgrades: paying for a level, reaching it, running its rewards, and
 * loading the level data. Tests that use the controller add their buildings before StartCamp, then
 * drive the controller and read results back from the building, its timer, the inventories and the
 * save counter. StartUpgrade checks the conditions, takes the materials and runs the timer but
 * leaves the level alone; Upgrade and SetLevel change the level and run its rewards. The last
 * tests need no camp start and cover zone events and JSON loading.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/JsonSerializer.h"
#include "Game/Configs/CampBuildingConfig.h"
#include "GameSourceDir.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeReward.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceService.h"
#include "Game/Meta/Camp/CampBuildings/Common/InventoryUpgradeReward.h"
#include "Game/Meta/Camp/CampBuildings/Common/PickupTruck.h"
#include "Game/Meta/Camp/CampBuildings/Common/StartUpgradeDialogActivator.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"

namespace {

using namespace CampTesting;
using Engine::LogLevel;

class BuildingUpgradeTest : public CampFixture {};

// One row holds the units in storage and bag, the price, whether the start should succeed, and the
// units left afterwards. A refused start must leave both stocks as they were.
struct MaterialCase {
    int stored, carried, required;
    bool starts;
    int storedAfter, carriedAfter;
};

TEST_F(BuildingUpgradeTest, TheCheckCountsStorageAndBagAndTheStartTakesFromTheStorageFirst)
{
    // In the second row 5 of the 7 stored units go, leaving 2, and the 4 carried ones stay
    // untouched. In the first, storage gives its 3 and the bag adds the missing 2.
    const std::vector<MaterialCase> cases{
        {3, 2, 5, true, 0, 0},  // storage first, the rest from the bag
        {7, 4, 5, true, 2, 4},  // the storage alone
        {0, 6, 5, true, 0, 1},  // the bag alone
        {2, 2, 5, false, 2, 2}, // 4 held: nothing taken
    };
    // One building and one material per case, so the cases share one camp.
    std::vector<std::shared_ptr<CampBuilding>> cased;
    std::vector<InventoryItemConfigPtr> materials;
    for (size_t i = 0; i < cases.size(); ++i) {
        const MaterialCase& c = cases[i];
        // Each case gets a material of its own (wood0, wood1 and so on), so units held for one row
        // cannot count towards another row's price.
        auto material = InventoryTesting::MakeConfig(InventoryTesting::MakeStack("wood" + std::to_string(i), 100));
        if (c.stored) storage->AddItems(material->InstantiateItem(), c.stored);
        if (c.carried) playerInventory->AddItems(material->InstantiateItem(), c.carried);
        materials.push_back(material);
        cased.push_back(AddBuilding("Storage" + std::to_string(i), Config("store" + std::to_string(i), {Level({Material(material, c.required)}, 1, 30.0f)})));
    }
    // Started once, after all four buildings and their stocks are in place.
    StartCamp();
    for (size_t i = 0; i < cases.size(); ++i) {
        const MaterialCase& c = cases[i];
        const auto& building = cased[i];
        const auto& material = materials[i];
        // Read anew for each case, so the difference below counts only the saves this one start
        // makes.
        const long saves = Saves();

        EXPECT_EQ(controller->StartUpgrade(*building), c.starts) << i;
        EXPECT_EQ(Held(*storage, material), c.storedAfter) << i;
        EXPECT_EQ(Held(*playerInventory, material), c.carriedAfter) << i;
        EXPECT_EQ(building->IsUpgrading, c.starts) << i;
        EXPECT_EQ(Saves() - saves, c.starts ? 1 : 0) << i;
        // StartUpgrade publishes this record, also when it refuses, so it can be read in all four
        // cases.
        const auto check = building->CheckUpgradeData()->Value();
        ASSERT_NE(check, nullptr);
        ASSERT_EQ(check->BuildingMaterialConditions.size(), 1u);
        EXPECT_EQ(check->BuildingMaterialConditions[0].RequiredCount, c.required);
        // The record keeps the count from before the payment. In the first row it says 3 + 2 = 5
        // although both stocks are now 0.
        EXPECT_EQ(check->BuildingMaterialConditions[0].Loot.Count, c.stored + c.carried) << i;
        EXPECT_EQ(check->BuildingMaterialConditions[0].Loot.ItemConfig, material);
        EXPECT_EQ(check->BuildingMaterialConditions[0].IsEnough, c.starts) << i;
        // Starting does not raise the level, even when it succeeds; that waits for Upgrade.
        EXPECT_EQ(controller->GetUpgrade(*building)->Level(), 0);
    }
    // The log names the building object, Storage0, and not its config id, store0.
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Start upgrade = Storage0"));
}

// The check does not stop at the first failed condition. With player level 1 of 2 it still lists
// wood (0 of 2, failing) and nails (9 of 3, enough), in the order of the config.
TEST_F(BuildingUpgradeTest, ALowPlayerLevelFailsTheCheckButEveryMaterialStillGetsItsLine)
{
    storage->AddItems(nails->InstantiateItem(), 9);
    auto building = AddBuilding("Workshop", Config("workshop", {Level({Material(wood, 2), Material(nails, 3)}, 2, 10.0f)}));
    StartCamp();

    // Must come before the read below, which looks at the record this check publishes.
    EXPECT_FALSE(controller->CanUpgrade(*building));
    auto check = building->CheckUpgradeData()->Value();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->PlayerLevelCondition.RequiredLevel, 2);
    EXPECT_EQ(check->PlayerLevelCondition.CurrentLevel, 1);
    EXPECT_FALSE(check->PlayerLevelCondition.IsEnough);
    ASSERT_EQ(check->BuildingMaterialConditions.size(), 2u);
    EXPECT_FALSE(check->BuildingMaterialConditions[0].IsEnough);
    EXPECT_TRUE(check->BuildingMaterialConditions[1].IsEnough);

    // Every check publishes a new record, so its watchers hear of it.
    int published = 0;
    // Subscribed after the first check. The final count of 1 means StartUpgrade checks exactly
    // once, and that neither subscribing, the level change nor the added wood publishes a record.
    building->CheckUpgradeData()->Subscribe([&](CheckBuildingUpgradeDataPtr) { ++published; });
    playerInfo->Level()->SetValue(2);
    storage->AddItems(wood->InstantiateItem(), 2);
    EXPECT_TRUE(controller->StartUpgrade(*building));
    EXPECT_EQ(published, 1);
    // 9 nails less the 3 required.
    EXPECT_EQ(Held(*storage, nails), 6);
}

// With no materials listed and a required player level equal to the starting level of 1, nothing
// can fail. The timer takes its duration from the level entry, here 5 seconds.
TEST_F(BuildingUpgradeTest, AnEmptyLevelWithPlayerLevelOneStartsWithAnEmptyMaterialList)
{
    auto building = AddBuilding("Car", Config("car", {Level({}, 1, 5.0f)}));
    StartCamp();
    EXPECT_TRUE(controller->StartUpgrade(*building));
    EXPECT_TRUE(building->CheckUpgradeData()->Value()->BuildingMaterialConditions.empty());
    EXPECT_FLOAT_EQ(building->TimerComponent()->GetDuration(), 5.0f);
    EXPECT_TRUE(building->TimerComponent()->Countdown()->IsPlaying());
}

// Entry i of the config belongs to level i + 1, so "entry0@1" is the first entry run on reaching
// level 1. A jump from 1 to 3 runs entry2 alone and skips entry1, and going down to 0 runs none.
TEST_F(BuildingUpgradeTest, ConfirmingAndDirectLevelsRunOnlyTheRewardsOfTheLevelReached)
{
    // All three rewards write to this one journal, so it shows which of them ran and at what
    // level.
    std::vector<std::string> journal;
    std::vector<BuildingUpgradeLevelCondition> levels;
    for (int i = 0; i < 3; ++i)
        levels.push_back(Level({}, 1, 1.0f, {std::make_shared<RecordingReward>(&journal, "entry" + std::to_string(i))}));
    auto building = AddBuilding("Infirmary", Config("infirmary", levels), CampPlaceType::Infirmary);
    StartCamp();

    // Upgrade needs no StartUpgrade before it: it confirms the next level directly, from 0 to 1.
    EXPECT_TRUE(controller->Upgrade(*building));
    EXPECT_EQ(journal, (std::vector<std::string>{"entry0@1"}));
    EXPECT_EQ(building->Level()->Value(), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Upgrade! Level = 1"));

    journal.clear();
    controller->SetLevel(*building, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"entry2@3"}));
    journal.clear();
    controller->SetLevel(*building, 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(building->Level()->Value(), 0);
}

TEST_F(BuildingUpgradeTest, TheInventoryRewardSetsTheBagSizeAndDescribesItsChange)
{
    auto reward = std::make_shared<InventoryUpgradeReward>();
    reward->Title = "UI.InventorySize";
    reward->InventorySize = 12;
    // A starting size that differs from the reward's 12, so the two texts below can be told apart.
    playerInventory->SetSize(8);
    auto building = AddBuilding("Storage", Config("storage", {Level({}, 1, 1.0f, {reward})}));
    StartCamp();

    // Read before the upgrade: the current text comes from the bag's present size and the next one
    // from the reward. The title stays the raw key, not a translated text.
    const RewardMetaData data = reward->GetMetaData(0);
    EXPECT_EQ(data.Title, "UI.InventorySize");
    EXPECT_EQ(data.CurrentValueText, "8");
    EXPECT_EQ(data.NextLevelValueText, "12");
    EXPECT_FALSE(data.IsNew);
    EXPECT_FALSE(data.IsHide);
    controller->Upgrade(*building);
    EXPECT_EQ(playerInventory->MaxCount()->Value(), 12);
}

// SetLevel clamps to the range from 0 to the number of level entries. With two entries, 7 becomes
// 2 and -4 becomes 0.
TEST_F(BuildingUpgradeTest, AtTheMaximumNothingUpgradesAndDirectLevelsStayInRange)
{
    auto building = AddBuilding("Armory", Config("armory", {Level({}, 1, 1.0f), Level({}, 1, 2.0f)}), CampPlaceType::Armory);
    StartCamp();
    auto upgrade = controller->GetUpgrade(*building);

    controller->SetLevel(*building, 7);
    EXPECT_EQ(upgrade->Level(), 2);
    EXPECT_TRUE(upgrade->IsMaxLevel());
    // At level 2 of 2 there is no next entry, so LevelCondition falls back to the last one instead
    // of reading past the end.
    EXPECT_FLOAT_EQ(upgrade->LevelCondition().UpgradeDuration, 2.0f); // the last entry
    const auto before = building->CheckUpgradeData()->Value();
    EXPECT_FALSE(controller->CanUpgrade(*building));
    // The same record as before: at the maximum CanUpgrade answers false without publishing a new
    // check.
    EXPECT_EQ(building->CheckUpgradeData()->Value(), before);
    const long saves = Saves();
    EXPECT_FALSE(controller->Upgrade(*building));
    EXPECT_EQ(upgrade->Level(), 2);
    // A refused Upgrade must not write a save either.
    EXPECT_EQ(Saves(), saves);

    controller->SetLevel(*building, -4);
    EXPECT_EQ(upgrade->Level(), 0);
    EXPECT_EQ(building->Level()->Value(), 0);
}

TEST_F(BuildingUpgradeTest, ConfirmationAndDirectLevelsStopARunningBuild)
{
    auto building = AddBuilding("Workshop", Config("workshop", {Level({}, 1, 3.0f), Level({}, 1, 3.0f), Level({}, 1, 3.0f)}));
    StartCamp();
    ASSERT_TRUE(controller->StartUpgrade(*building));
    // Sets a level while the build is still running, which has to clear the flag and stop the
    // countdown together.
    controller->SetLevel(*building, 2);
    EXPECT_FALSE(building->IsUpgrading);
    EXPECT_FALSE(building->TimerComponent()->Countdown()->IsPlaying());
    Steps(200);
    EXPECT_FALSE(building->IsCompleted); // no second, free confirmation later

    ASSERT_TRUE(controller->StartUpgrade(*building));
    // Marks the build as run out by hand while its countdown still plays, so Upgrade has both to
    // clean up.
    building->IsCompleted = true;
    EXPECT_TRUE(controller->Upgrade(*building));
    EXPECT_FALSE(building->IsCompleted);
    EXPECT_FALSE(building->TimerComponent()->Countdown()->IsPlaying());
    // The stopped timer is back at its full duration, not at the time it had reached.
    EXPECT_FLOAT_EQ(building->TimerComponent()->GetTime(), building->TimerComponent()->GetDuration());
}

TEST_F(BuildingUpgradeTest, ConfirmingRaisesTheFinishedEventAndUnlocksTheZone)
{
    auto building = AddBuilding("Storage", Config("storage", {Level({}, 1, 1.0f), Level({}, 1, 1.0f)}));
    StartCamp();
    int finished = 0;
    building->OnUpgradeFinished.Subscribe([&] { ++finished; });
    // Locked by hand, so the unlocked state below can only come from Upgrade.
    building->LockInteraction();
    controller->Upgrade(*building);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(building->IsLocked());
}

TEST_F(BuildingUpgradeTest, ADebugLevelIsWhatTheBuildingShowsWhileTheUpgradeCountsOn)
{
    auto building = AddBuilding("Car", Config("car", {Level({}, 1, 1.0f), Level({}, 1, 1.0f)}), CampPlaceType::Car);
    // Set before StartCamp. The building then shows 2 while the upgrade itself goes from 0 to 1.
    building->DebugLevel = 2;
    StartCamp();
    controller->Upgrade(*building);
    EXPECT_EQ(building->Level()->Value(), 2);
    EXPECT_EQ(controller->GetUpgrade(*building)->Level(), 1);
}

TEST_F(BuildingUpgradeTest, ABuildingWithoutLevelsFailsItsLevelCondition)
{
    auto building = AddBuilding("Empty", Config("empty", {}));
    StartCamp();
    // With an empty list there is not even a last entry to fall back on, so LevelCondition throws.
    // FAIL returns from the test, so the lookups below run only after the expected exception.
    try {
        (void)controller->GetUpgrade(*building)->LevelCondition();
        FAIL() << "no throw";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No item in conditions");
    }
    BuildingUpgradeController::Entry entry;
    // Buildings are looked up by config id, "empty", and the case matters: the object's name,
    // "Empty", finds nothing.
    EXPECT_TRUE(controller->TryGetUpgrade("empty", entry));
    EXPECT_EQ(entry.first, building);
    EXPECT_FALSE(controller->TryGetUpgrade("Empty", entry));
    // A failed lookup also resets the entry, which still held the building from the successful
    // one.
    EXPECT_EQ(entry.first, nullptr);
}

TEST_F(BuildingUpgradeTest, TheTruckIsBuiltOnceAndTheInfirmaryDialogOpensOnTheFirstStartOnly)
{
    auto truck = AddBuilding("Truck", Config("truck", {Level({}, 1, 1.0f), Level({}, 1, 1.0f)}), CampPlaceType::Car);
    auto infirmary = AddBuilding("Infirmary", Config("infirmary", {Level({}, 1, 1.0f), Level({}, 1, 1.0f)}), CampPlaceType::Infirmary);
    auto dialog = Engine::GameObject::Create("Dialog");
    // Hidden first, so an active dialog later proves that the activator opened it.
    dialog->SetActive(false);
    auto activator = Engine::GameObject::Create("Activator")->AddComponent<StartUpgradeDialogActivator>();
    activator->SetDialog(dialog);
    auto pickup = Engine::GameObject::Create("Pickup")->AddComponent<PickupTruck>();
    pickup->SetCampBuilding(truck);
    StartCamp();

    pickup->SetPickupLevel();
    EXPECT_EQ(truck->Level()->Value(), 1);
    controller->Upgrade(*truck);
    // The first call took the truck from 0 to 1. At level 2 this one must change nothing, neither
    // adding a level nor putting the truck back to 1.
    pickup->SetPickupLevel();
    EXPECT_EQ(truck->Level()->Value(), 2);

    ASSERT_TRUE(controller->StartUpgrade(*infirmary));
    EXPECT_TRUE(dialog->ActiveSelf());
    dialog->SetActive(false);
    // Back to level 0 with the build stopped, so the next start succeeds from the same state as
    // the first. The dialog staying closed shows that the activator remembers the first start and
    // does not go by the level.
    controller->SetLevel(*infirmary, 0);
    ASSERT_TRUE(controller->StartUpgrade(*infirmary));
    EXPECT_FALSE(dialog->ActiveSelf());
}

TEST_F(BuildingUpgradeTest, PlacesTellWhenThePlayerWalksInAndOut)
{
    auto place = Engine::GameObject::Create("Place")->AddComponent<CampPlaceObject>();
    place->SetPlaceType(CampPlaceType::Workshop);
    auto placeService = Engine::GameObject::Create("Places")->AddComponent<CampPlaceService>();
    std::vector<std::string> heard;
    place->OnZoneEnter.Subscribe([&](CampPlaceType t) { heard.push_back("enter " + std::to_string(static_cast<int>(t))); });
    place->OnZoneExit.Subscribe([&](CampPlaceType t) { heard.push_back("exit " + std::to_string(static_cast<int>(t))); });
    placeService->OnPlaceVisited.Subscribe([&](CampPlaceType t) { heard.push_back("visited " + std::to_string(static_cast<int>(t))); });
    // The list is replaced while the service is disabled, and enabling it then hooks it to the new
    // places.
    placeService->SetEnabled(false);
    placeService->SetCampPlaceObjects({place});
    placeService->SetEnabled(true);

    place->OnEnter();
    EXPECT_TRUE(place->IsVisiting());
    place->OnExit();
    EXPECT_FALSE(place->IsVisiting());
    // A disabled service no longer listens: the last entry is heard from the place alone, with no
    // "visited" after it.
    placeService->SetEnabled(false);
    place->OnEnter();
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 4", "visited 4", "exit 4", "enter 4"}));
}

TEST_F(BuildingUpgradeTest, RewardsAreNamedByTheirKindInTheData)
{
    // "$type" selects the reward class for each element, and the list keeps the order of the data,
    // which the indexed checks below rely on.
    const auto config = Engine::JsonSerializer::Read<BuildingUpgradeConfig>(Engine::Json::parse(R"({
        "Id": "storage",
        "LevelConditions": [{"PlayerLevel": 2, "UpgradeDuration": 60, "MaterialConditions": [],
            "UpgradeRewards": [
                {"$type": "Game::Meta::InventoryUpgradeReward", "Title": "UI.Bag", "InventorySize": 16},
                {"$type": "Game::Meta::StorageReward", "rewardMetaData": {"Title": "UI.Storage", "IsNew": true}},
                {"$type": "Game::Meta::BuildingUpgradeReward", "rewardMetaData": {"Title": "UI.Level", "IsHide": true}}]}]})"), "test");
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->MaxLevel(), 1);
    const auto& rewards = config->LevelConditions[0].UpgradeRewards;
    ASSERT_EQ(rewards.size(), 3u);
    auto bag = std::dynamic_pointer_cast<InventoryUpgradeReward>(rewards[0]);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->InventorySize, 16);
    EXPECT_TRUE(rewards[1]->GetMetaData(1).IsNew);
    EXPECT_EQ(rewards[1]->GetMetaData(1).Title, "UI.Storage");
    EXPECT_TRUE(rewards[2]->GetMetaData(1).IsHide);
    EXPECT_EQ(config->LevelConditions[0].PlayerLevel, 2);
}

TEST_F(BuildingUpgradeTest, TheFiveBuildingsDataLoadsWithItsMaterialsAndRewards)
{
    // Reads the game's own assets from the source tree, so the result does not depend on the
    // working directory.
    Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    std::vector<std::string> ids;
    for (const std::string name : {"Storage", "Armory", "Infirmary", "Workshop", "Car"}) {
        auto upgrade = assets.Load<BuildingUpgradeConfig>("Configs/Camp/" + name + "UpgradeConfig.json");
        auto building = assets.Load<Game::Gameplay::CampBuildingConfig>("Configs/Camp/" + name + "BuildingConfig.json");
        ASSERT_NE(upgrade, nullptr) << name;
        ASSERT_NE(building, nullptr) << name;
        EXPECT_EQ(building->Title, "CampPlaceType." + name);
        ids.push_back(upgrade->Id);
        ASSERT_GE(upgrade->MaxLevel(), 1) << name;
        // Rules the data must keep: each level takes time and gives at least one reward, and each
        // material is stackable with a count above zero. A level without materials is allowed.
        for (const auto& level : upgrade->LevelConditions) {
            EXPECT_GT(level.UpgradeDuration, 0.0f) << name;
            EXPECT_FALSE(level.UpgradeRewards.empty()) << name;
            for (const auto& material : level.MaterialConditions) {
                ASSERT_NE(material.Loot.ItemConfig, nullptr) << name;
                EXPECT_TRUE(material.Loot.ItemConfig->Item()->HasFlags(InventoryItemFlags::Stackable)) << name;
                EXPECT_GT(material.Loot.Count, 0) << name;
            }
        }
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"Storage", "Armory", "Infirmary", "Workshop", "Car"}));
    auto storage = assets.Load<BuildingUpgradeConfig>("Configs/Camp/StorageUpgradeConfig.json");
    auto bag = std::dynamic_pointer_cast<InventoryUpgradeReward>(storage->LevelConditions[0].UpgradeRewards[0]);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->InventorySize, 12);
    // Every building shares one asset per material.
    EXPECT_EQ(storage->LevelConditions[0].MaterialConditions[0].Loot.ItemConfig,
              assets.Load<InventoryItemConfig>("Configs/Camp/Materials/Wood.json"));
}

} // namespace
