/*
 * Checks the workshop's crafting from taking ingredients to delivering results, saving and
 * loading. The fixture puts a camp building, its craft slots and the workshop on one object; the
 * building's level decides which slots are open, and level rewards add recipes. Starting a craft
 * takes two steps, removing the ingredients from storage and then placing the recipe in a slot.
 * Time passes either through frames or through PassTimeToAllSlots. The last test replaces the
 * small test configs with the game's own asset files.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Game/Configs/GameConfigService.h"
#include "GameSourceDir.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"
#include "Game/Meta/Inventory/Craft/CraftSlotReward.h"
#include "Game/Meta/Inventory/Craft/CraftSlotsSaveLoader.h"
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"
#include "Game/Meta/Inventory/Craft/CraftingBuildingReward.h"
#include "Game/Meta/Inventory/Craft/CraftingReceiptConfigsService.h"
#include "Game/Meta/Inventory/Craft/ItemCraftUseCases.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace {

using namespace CampTesting;
using Engine::LogLevel;

// Opens the loader's protected steps to the tests.
class Loader : public CraftSlotsSaveLoader {
public:
    using CraftSlotsSaveLoader::ConvertToData;
    using CraftSlotsSaveLoader::SetupData;
};

// The time is in seconds. An empty ingredient list is allowed and makes a recipe that costs
// nothing.
InventoryItemReceiptPtr Recipe(std::string id, InventoryItemConfigPtr result, std::vector<InventoryItemIngredient> ingredients, float time) {
    auto recipe = std::make_shared<InventoryItemReceipt>();
    recipe->Id = std::move(id);
    recipe->ItemResult = std::move(result);
    recipe->Ingredients = std::move(ingredients);
    recipe->CraftTime = time;
    return recipe;
}

// The number is the total at that level, not the amount added: 1, 2 and 4 mean that level 3 opens
// two more slots.
std::shared_ptr<CraftSlotReward> Slots(int total) {
    auto reward = std::make_shared<CraftSlotReward>();
    reward->SetSlotCount(total);
    return reward;
}

// A workshop whose levels 1, 2 and 3 give 1, 2 and 4 slots; levels 1 and 2 add recipes too.
class CraftingTest : public CampFixture {
protected:
    void SetUp() override {
        CampFixture::SetUp();
        // Stacks of 5 per add: a give-back through the prototype add would multiply the units.
        bandage = InventoryTesting::MakeConfig(InventoryTesting::MakeStack("bandage", 100, 5));
        medkit = InventoryTesting::MakeConfig(InventoryTesting::MakeStack("medkit", 100));
        kitRecipe = Recipe("Medkit", medkit, {{wood, 2}, {bandage, 3}}, 60.0f);
        plankRecipe = Recipe("Plank", wood, {{nails, 1}}, 600.0f);
        // Longer than the 10000 seconds passed in one jump below, so this craft is still running
        // when shorter ones are done. Having no ingredients, it can go into a slot without any
        // stock.
        longRecipe = Recipe("Long", medkit, {}, 20000.0f);
        auto catalogue = std::make_shared<CraftingReceiptConfigsService>();
        catalogue->Receipts = {kitRecipe, plankRecipe, longRecipe};
        auto configs = std::make_shared<Game::Gameplay::GameConfigService>();
        configs->CraftingReceiptConfigsService = catalogue;
        GameContextAPI::AddGameConfigService(*game, configs);

        levels = std::make_shared<CraftingReceiptsLevelConfigs>();
        // The medkit recipe stands in both lists on purpose, to show that it is offered once.
        // There is no third list, and level 3 accordingly has no recipe reward.
        levels->Receipts = {InventoryItemReceipts{{kitRecipe}}, InventoryItemReceipts{{kitRecipe, plankRecipe}}};
        // The order of the rewards matters: the tests take the slot reward at index 0 and the
        // recipe reward at index 1.
        upgrade = Config("workshop", {Level({}, 0, 0.0f, {Slots(1), std::make_shared<CraftingBuildingReward>()}),
                                      Level({}, 0, 0.0f, {Slots(2), std::make_shared<CraftingBuildingReward>()}),
                                      Level({}, 0, 0.0f, {Slots(4)})});
        MakeWorkshop();
    }

    // A fresh workshop, as after a reload of the camp scene.
    void MakeWorkshop() {
        // The object stays inactive until the building, slots and recipe levels are wired, so
        // activation finds them in place. The members are overwritten, and from then on the tests
        // work with the new workshop.
        auto object = Engine::GameObject::Create("Workshop");
        object->SetActive(false);
        campBuilding = object->AddComponent<CampBuilding>();
        campBuilding->SetPlaceType(CampPlaceType::Workshop);
        campBuilding->SetUpgradeConfig(upgrade);
        slots = object->AddComponent<CraftSlotsController>();
        workshop = object->AddComponent<CraftingBuilding>();
        workshop->Wire({campBuilding, slots, 100.0f, nullptr});
        workshop->ReceiptsService().SetReceiptsLevelConfigs(levels);
        // The rewards are given no workshop of their own, so the camp must point to the new one
        // for OnLevelUp to reach it.
        CampContextAPI::SetCraftingBuilding(*camp, workshop);
        object->SetActive(true);
    }

    void SetLevel(int level) {
        campBuilding->SetupLevel(level);
        // Must follow the level change, because it compares the slots with the level the building
        // has now.
        workshop->CheckSlotsAvailable();
    }

    // "Medkit:60 - #" per slot: recipe and remaining seconds, "-" free, "#" locked.
    std::string Describe() const {
        // The lock is tested first, so a locked slot shows # whatever it holds. Seconds are cut,
        // not rounded: 0.5 left prints as 0.
        std::string text;
        for (const CraftSlotPtr& slot : slots->CraftSlots()) {
            if (!text.empty()) text += ' ';
            if (!slot->IsAvailable())
                text += '#';
            else if (slot->IsFree)
                text += '-';
            else
                text += slot->ItemReceipt->Id + ':' + std::to_string(static_cast<int>(slot->RemainingTime));
        }
        return text;
    }

    std::vector<std::string> Offered() const {
        std::vector<std::string> ids;
        for (const auto& recipe : workshop->ReceiptsService().Receipts) ids.push_back(recipe->Id);
        return ids;
    }

    // AddReceipt alone takes nothing from storage, so the ingredients are removed first. A failed
    // assertion leaves this helper but not the calling test, and the slot then stays empty.
    void Start(const InventoryItemReceiptPtr& recipe) {
        ASSERT_TRUE(ItemCraftUseCases::StartCraft(*storage, *recipe));
        slots->AddReceipt(recipe);
    }

    InventoryItemConfigPtr bandage, medkit;
    InventoryItemReceiptPtr kitRecipe, plankRecipe, longRecipe;
    std::shared_ptr<CraftingReceiptsLevelConfigs> levels;
    std::shared_ptr<BuildingUpgradeConfig> upgrade;
    std::shared_ptr<CampBuilding> campBuilding;
    std::shared_ptr<CraftSlotsController> slots;
    std::shared_ptr<CraftingBuilding> workshop;
};

TEST_F(CraftingTest, EverySlotOfEveryLevelExistsFromTheStartLockedUntilItsLevel)
{
    EXPECT_EQ(Describe(), "# # # #");
    std::vector<int> unlockLevels;
    for (const auto& slot : slots->CraftSlots()) unlockLevels.push_back(slot->ConditionLevel);
    // Follows from the totals 1, 2 and 4: slots three and four both arrive with level 3.
    EXPECT_EQ(unlockLevels, (std::vector<int>{1, 2, 3, 3}));
    SetLevel(2);
    EXPECT_EQ(Describe(), "- - # #");
    // A level-up's slot reward finds its slots there already.
    upgrade->LevelConditions[2].UpgradeRewards[0]->OnLevelUp(3);
    EXPECT_EQ(slots->CraftSlots().size(), 4u);

    // Raising the total from 4 to 6 appends two slots that open at level 4.
    workshop->SetSlotCount(6, 4);
    ASSERT_EQ(slots->CraftSlots().size(), 6u);
    EXPECT_EQ(slots->CraftSlots()[5]->ConditionLevel, 4);
}

TEST_F(CraftingTest, ACraftTakesItsIngredientsOnlyWhenAllAreThereAndStoppingGivesBackExactlyThoseUnits)
{
    storage->AddItemUnits(wood->Item(), 2);
    // Enough wood but one bandage short of the 3 needed, so the wood must stay untouched as well.
    storage->AddItemUnits(bandage->Item(), 2);
    EXPECT_FALSE(ItemCraftUseCases::StartCraft(*storage, *kitRecipe));
    EXPECT_EQ(Held(*storage, wood), 2) << "nothing is taken when an ingredient is short";

    storage->AddItemUnits(bandage->Item(), 2);
    EXPECT_TRUE(ItemCraftUseCases::StartCraft(*storage, *kitRecipe));
    EXPECT_EQ(Held(*storage, wood), 0);
    EXPECT_EQ(Held(*storage, bandage), 1);
    // The craft left 4 - 3 = 1 bandage, and stopping returns 3 units to make 4 again. Returning
    // three stacks of 5 would give 16.
    ItemCraftUseCases::StopCraft(*storage, *kitRecipe);
    EXPECT_EQ(Held(*storage, wood), 2);
    EXPECT_EQ(Held(*storage, bandage), 4);
}

TEST_F(CraftingTest, SlotsCountDownInParallelOnWholeSecondsAndEachDeliversOnce)
{
    SetLevel(3);
    storage->AddItemUnits(nails->Item(), 1);
    // Hands the controller the storage into which finished crafts are delivered.
    slots->OnStartGame(storage);
    slots->AddReceipt(longRecipe);
    Start(plankRecipe);
    // The remaining times are overwritten so that the two slots finish on different seconds.
    slots->CraftSlots()[0]->RemainingTime = 1.5f;
    slots->CraftSlots()[1]->RemainingTime = 1.0f;

    // 1.2 s of frames: one second step (a frame gives at most one).
    Steps(60);
    EXPECT_EQ(Describe(), "Long:0 - - -") << "1 s left completes on the next second";
    EXPECT_EQ(Held(*storage, wood), 1);
    EXPECT_FLOAT_EQ(slots->CraftSlots()[0]->RemainingTime, 0.5f);
    // With these frames 2.1 s have passed, so a second step is taken and the 0.5 s left in the
    // first slot runs out.
    Steps(45);
    EXPECT_EQ(Describe(), "- - - -");
    EXPECT_EQ(Held(*storage, medkit), 1);

    // Offline time: each slot gets all of it; what it covers completes once.
    storage->AddItemUnits(nails->Item(), 1);
    // Placed without taking wood or bandages, so the wood count below reflects the planks alone.
    slots->AddReceipt(kitRecipe);
    Start(plankRecipe);
    slots->AddReceipt(longRecipe);
    // The full 10000 s go to every slot: 60 and 600 are covered, and 20000 - 10000 = 10000 remain
    // for the long craft.
    slots->PassTimeToAllSlots(10000.0f);
    EXPECT_EQ(Describe(), "- - Long:10000 -");
    EXPECT_EQ(Held(*storage, medkit), 2);
    EXPECT_EQ(Held(*storage, wood), 2);
}

TEST_F(CraftingTest, TheGameSavesOnceASlotIsFilledOrEmptiedButNotOnEverySecond)
{
    SetLevel(1);
    storage->AddItemUnits(nails->Item(), 1);
    workshop->OnStartGame();
    Start(plankRecipe);
    EXPECT_EQ(Saves(), 1);
    slots->PassTimeToAllSlots(1.0f);
    slots->PassTimeToAllSlots(1.0f);
    EXPECT_EQ(Saves(), 1);
    // After two seconds 598 are left, so this completes the craft, and emptying the slot causes
    // the second save.
    slots->PassTimeToAllSlots(600.0f);
    EXPECT_EQ(Saves(), 2);
    // From here on a newly filled slot must not cause a save, so the count stays at 2.
    workshop->OnFinishGame();
    storage->AddItemUnits(nails->Item(), 1);
    Start(plankRecipe);
    EXPECT_EQ(Saves(), 2);
}

TEST_F(CraftingTest, ASavedWorkshopComesBackWithItsCraftsTimesAndAdWatchesAndOfflineTimeComesOff)
{
    SetLevel(2);
    storage->AddItemUnits(nails->Item(), 1);
    slots->OnStartGame(storage);
    slots->AddReceipt(longRecipe);
    Start(plankRecipe);
    slots->PassTimeToAllSlots(100.0f);
    workshop->AdsTimeData.DatesTime = {"12/27/2026 09:00:00", "12/26/2026 08:00:00"};
    Loader loader;
    const CraftSlotsSaveData saved = loader.ConvertToData(*workshop);
    // One entry per slot, with an empty string for those without a craft, so the position in the
    // list identifies the slot.
    EXPECT_EQ(saved.Data, (std::vector<std::string>{"Long", "Plank", "", ""}));

    MakeWorkshop();
    // The level comes before the data: with the slots still locked, loading would give the
    // ingredients back instead of restoring the crafts.
    SetLevel(2);
    loader.SetupData(*workshop, saved);
    EXPECT_EQ(Describe(), "Long:19900 Plank:500 # #");

    auto time = Engine::GameObject::Create("Time")->AddComponent<Modules::SaveSystem::TimeService>();
    // Ten minutes away are 600 s. The long craft drops from 19900 to 19300, and the plank with 500
    // left is finished and delivered. The service must exist before OnStartGame, which applies the
    // absence. Of the two ad watches one is an hour old and stays, while the other is 26 hours old
    // and is dropped.
    time->SetTimes("12/27/2026 10:00:00", "12/27/2026 10:10:00");
    workshop->OnStartGame();
    EXPECT_EQ(Describe(), "Long:19300 - # #");
    EXPECT_EQ(Held(*storage, wood), 1);
    EXPECT_EQ(workshop->AdsTimeData.DatesTime, (std::vector<std::string>{"12/27/2026 09:00:00"}))
        << "watches a day old are forgotten at start";
}

TEST_F(CraftingTest, LoadingWarnsOfUnknownRecipesAndGivesBackTheIngredientsOfCraftsWithoutAnUnlockedSlot)
{
    SetLevel(1);
    CraftSlotsSaveData old;
    // At level 1 just the first entry has an open slot. Entries 2 and 5 are refunded at 2 wood and
    // 3 bandages each, which makes 4 and 6. The unknown recipe is reported and adds nothing to the
    // refund.
    old.Data = {"Medkit", "Gone", "Medkit", "", "", "Medkit"};
    Loader{}.SetupData(*workshop, old);
    EXPECT_EQ(Describe(), "Medkit:60 # # #") << "a record without times loads at full craft time";
    // The message counts slots from 0, so the second entry is slot 1.
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Receipt 'Gone' not found — слот 1 остаётся пустым."));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Сохранено 6 слотов, но есть только 4."));
    EXPECT_EQ(Held(*storage, wood), 4) << "the locked slot 2 and the missing slot 5 give their ingredients back";
    EXPECT_EQ(Held(*storage, bandage), 6);
}

TEST_F(CraftingTest, TheWorkshopOffersTheRecipesOfEveryReachedLevelOnceInPlayAndAfterAReload)
{
    // Stands for a recipe the workshop offers from the beginning; level recipes are appended after
    // it.
    workshop->ReceiptsService().Receipts = {longRecipe};
    auto reward = upgrade->LevelConditions[0].UpgradeRewards[1];
    reward->OnLevelUp(1);
    reward->OnLevelUp(2);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Long", "Medkit", "Plank"}));

    MakeWorkshop();
    workshop->ReceiptsService().Receipts = {longRecipe};
    // After a reload a single call for the reached level must give the same list in the same
    // order.
    reward->OnLevelUp(2);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Long", "Medkit", "Plank"}));

    SetLevel(2);
    // Compares the 2 slots of the level before with the 4 that level 3 gives.
    const RewardMetaData texts = upgrade->LevelConditions[2].UpgradeRewards[0]->GetMetaData(3);
    EXPECT_EQ(texts.CurrentValueText, "2");
    EXPECT_EQ(texts.NextLevelValueText, "4");
}

TEST_F(CraftingTest, TheWorkshopDataGrowsSlotsAndRecipesWithItsLevelsAndItsRecipesResolveInTheCatalogue)
{
    Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    upgrade = assets.Load<BuildingUpgradeConfig>("Configs/Camp/WorkshopUpgradeConfig.json");
    levels = assets.Load<CraftingReceiptsLevelConfigs>("Configs/Crafting/CraftingReceiptsLevelConfigs.json");
    auto catalogue = assets.Load<CraftingReceiptConfigsService>("Configs/Crafting/CraftingReceiptConfigsService.json");
    ASSERT_NE(upgrade, nullptr);
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(catalogue, nullptr);
    // Built again because the workshop from SetUp was wired with the test configs, not with the
    // loaded ones.
    MakeWorkshop();
    EXPECT_EQ(Describe(), "# # #");
    SetLevel(upgrade->MaxLevel());
    // Levels count from 1 and LevelConditions from 0. Running the rewards in rising order also
    // fixes the order of the recipes checked below.
    for (int level = 1; level <= upgrade->MaxLevel(); ++level)
        for (const auto& reward : upgrade->LevelConditions[static_cast<std::size_t>(level - 1)].UpgradeRewards) reward->OnLevelUp(level);
    EXPECT_EQ(Describe(), "- - -");
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Bandage", "Cloth", "Metal", "MedKit"}));
    for (const auto& recipe : workshop->ReceiptsService().Receipts) {
        InventoryItemReceiptPtr found;
        // A save names a craft by its recipe id, so an offered recipe that the catalogue lacks
        // could not be restored on load.
        ASSERT_TRUE(catalogue->TryGetReceipt(recipe->Id, found)) << recipe->Id;
        EXPECT_EQ(found, recipe) << "one object per recipe asset";
        EXPECT_GT(recipe->CraftTime, 0.0f);
        ASSERT_NE(recipe->ItemResult, nullptr);
        for (const auto& ingredient : recipe->Ingredients) {
            ASSERT_NE(ingredient.ItemConfig, nullptr) << recipe->Id;
            EXPECT_GT(ingredient.Amount, 0) << recipe->Id;
        }
    }
}

} // namespace
