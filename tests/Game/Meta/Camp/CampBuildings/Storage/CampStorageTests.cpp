/*
 * Runs the camp storage against a real game context, camp context and inventories, with save
 * records held in memory. The fixture wires the player's bag and the item configs first, then the
 * camp whose installer creates the storage. Items travel from configs into either inventory, from
 * the bag to the storage on arrival, and through the save loaders to JSON records and back. Save
 * requests are counted by their log message, so tests that count them depend on when the log is
 * cleared or the baseline is taken.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/ConstructionScope.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageDebug.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInitializer.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInstaller.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInventorySaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageView.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampTransferListener.h"
#include "Game/Meta/Camp/CampBuildings/Storage/ItemConfigService.h"
#include "Game/Meta/Camp/CampBuildings/Storage/PlayerInventorySaveLoader.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstallerBase.h"

namespace {

using namespace CampTesting;
using Engine::LogLevel;
using InventoryTesting::Describe;
using InventoryTesting::MakeConfig;
using InventoryTesting::MakeItem;
using InventoryTesting::MakeStack;

// The storage installer as a scene-context installer of the camp.
class StorageInstallerEntry : public Corvel::Contexts::SceneContextInstallerBase {
public:
    // Forwards to a shared installer object, which lets the fixture set the view on it beforehand
    // and ask it for the storage afterwards.
    void Install(Corvel::Contexts::IContext& context) override { installer->Install(context); }
    std::shared_ptr<CampStorageInstaller> installer = std::make_shared<CampStorageInstaller>();
};

// Each test starts with an empty bag, an empty storage and three known configs: wood stacks to 20,
// bandage is a consumable stacking to 5, and knife does not stack.
class CampStorageTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The currency is reached through a static call and so outlives a single test; resetting
        // it keeps tests independent of their order.
        Game::Shop::ShopManager::HardCurrency().SetValue(0);
        game = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        playerInventory = InventoryTesting::MakeInventory();
        GameContextAPI::AddInventory(*game, playerInventory);
        auto configs = std::make_shared<Game::Gameplay::GameConfigService>();
        configs->ItemConfigService = std::make_shared<ItemConfigService>();
        wood = MakeConfig(MakeStack("wood", 20));
        knife = MakeConfig(MakeItem("knife", InventoryItemType::Others));
        bandage = MakeConfig(MakeStack("bandage", 5, 1, InventoryItemType::Consumables, InventoryItemFlags::Consumable));
        configs->ItemConfigService->ItemConfigs = {wood, knife, bandage};
        GameContextAPI::AddGameConfigService(*game, configs);

        storageView = Engine::GameObject::Create("StorageView")->AddComponent<CampStorageView>();
        auto entry = std::make_shared<StorageInstallerEntry>();
        // The view has to be set before the camp installs, because the installer registers it in
        // the camp context.
        entry->installer->SetView(storageView);
        {
            // The scope stays open until SetInstallers has run, so the new context has its
            // installer list by the time it installs.
            Engine::ConstructionScope scope;
            camp = Engine::GameObject::Create("Camp")->AddComponent<CampContext>();
            camp->SetInstallers({entry});
        }
        installer = entry->installer;
        Step(); // the camp context initialises its systems
        storage = CampContextAPI::GetStorage(*camp);
    }

    // Counts messages equal to "SaveGame", not those merely containing it. The list is kept in a
    // local so that begin and end belong to the same vector.
    long Saves() const {
        const auto messages = log->Messages();
        return std::count(messages.begin(), messages.end(), std::string("SaveGame"));
    }

    std::shared_ptr<Game::Core::Player::GameContext> game;
    std::shared_ptr<Inventory> playerInventory;
    std::shared_ptr<CampStorageView> storageView;
    std::shared_ptr<CampContext> camp;
    std::shared_ptr<CampStorageInstaller> installer;
    std::shared_ptr<Inventory> storage;
    InventoryItemConfigPtr wood, knife, bandage;
    // Maps a record key to its JSON text, so tests can plant a record or compare what was written.
    MemoryRepository repository;
};

TEST_F(CampStorageTest, TheInstallerMakesAnUnlimitedStorageAndRegistersItsScreen)
{
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage, installer->CampStorageInventory());
    EXPECT_EQ(CampContextAPI::GetStorageView(*camp), storageView);
    EXPECT_EQ(storage->MaxCount()->Value(), Inventory::NO_LIMIT);
    // Wood's own limit is 20, so without the storage lifting it this amount would need 250 stacks;
    // here it stays one entry of 5000.
    storage->AddItems(wood->InstantiateItem(), 5000);
    EXPECT_EQ(Describe(*storage), "wood:5000");

    // A stack the storage did not make still gets no limit once it is an entry.
    storage->AddItems(std::vector<InventoryItemPtr>{MakeStack("stone", 3)});
    // The stone stack came with a limit of 3, and as the latest addition it is the last entry.
    EXPECT_EQ(storage->Items().back()->GetComponent<StackableComponent>()->MaxCount(), Inventory::INFINITY_STACK);
}

TEST_F(CampStorageTest, EveryChangeOfTheStorageSavesButNotWhileItLoadsNorAfterTheCampDisables)
{
    // One add and one removal, each by an item instance, give the two saves expected below. The
    // removal passes a fresh instance, so the match is by prototype and not by object identity.
    storage->AddItems(wood->InstantiateItem(), 3);
    storage->RemovePrototypeItem(wood->InstantiateItem());
    EXPECT_EQ(Saves(), 2);
    storage->AddItems(*knife, 1); // an add by config raises no count event
    EXPECT_EQ(Saves(), 2);

    // The id "gone" has no config. Loading must log an error for it, skip it and still take the
    // knife that follows.
    repository.records["CampStorageInventoryData"] = R"({"Storage": [{"ItemId": "wood", "ItemRarity": 0, "Count": 4},
        {"ItemId": "gone", "ItemRarity": 2, "Count": 1}, {"ItemId": "knife", "ItemRarity": 0, "Count": 1}]})";
    storage->Clear();
    // The baseline is read after Clear, so any save caused by clearing is not blamed on the load.
    const long saves = Saves();
    CampStorageInventorySaveLoader{}.LoadGame(repository);
    EXPECT_EQ(Saves(), saves);
    EXPECT_FALSE(storage->IsLoadingData());
    EXPECT_EQ(Describe(*storage), "wood:4 knife");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Item config gone didn't find in item config service"));

    // A disabled camp still lets its storage be changed, but the change no longer asks for a save.
    camp->Disable();
    storage->AddItems(wood->InstantiateItem(), 1);
    EXPECT_EQ(Saves(), saves);
}

TEST_F(CampStorageTest, BothInventoriesSaveOneRecordPerEntryAndTheBagItsSizeFirst)
{
    storage->AddItems(wood->InstantiateItem(), 10);
    storage->AddItems(knife->InstantiateItem(), 1);
    playerInventory->SetSize(6);
    playerInventory->AddItems(wood->InstantiateItem(), 25); // two stacks of the bag: 20 and 5
    CampStorageInventorySaveLoader{}.SaveGame(repository);
    PlayerInventorySaveLoader{}.SaveGame(repository);
    // The text is compared exactly, so field order and spacing are part of the expectation. An
    // entry without a stack, such as the knife, is written with a count of 1.
    EXPECT_EQ(repository.records.at("CampStorageInventoryData"),
              R"({"Storage":[{"ItemId":"wood","ItemRarity":0,"Count":10},{"ItemId":"knife","ItemRarity":0,"Count":1}]})");
    EXPECT_EQ(repository.records.at("PlayerInventoryData"),
              R"({"InventorySize":6,"Inventory":[{"ItemId":"wood","ItemRarity":0,"Count":20},{"ItemId":"wood","ItemRarity":0,"Count":5}]})");

    storage->Clear();
    CampStorageInventorySaveLoader{}.LoadGame(repository);
    EXPECT_EQ(Describe(*storage), "wood:10 knife");

    // The size comes first, so a record larger than the bag's current limit loads whole.
    repository.records["PlayerInventoryData"] = R"({"InventorySize": 12, "Inventory": [{"ItemId": "knife", "Count": 1},
        {"ItemId": "wood", "Count": 3}, {"ItemId": "knife", "Count": 1}]})";
    // With a limit of 1 the three entries of the record could not fit unless the size of 12 is
    // applied before the items.
    playerInventory->Clear();
    playerInventory->SetSize(1);
    PlayerInventorySaveLoader{}.LoadGame(repository);
    EXPECT_EQ(playerInventory->MaxCount()->Value(), 12);
    // The record has no ItemRarity and names the knife twice. The missing field is accepted, and
    // the two knives stay separate entries in record order.
    EXPECT_EQ(Describe(*playerInventory), "knife wood:3 knife");
}

TEST_F(CampStorageTest, ArrivingMovesTheCarriedItemsIntoTheStorageAndSavesButConsumablesStay)
{
    playerInventory->AddItems(wood->InstantiateItem(), 7);
    playerInventory->AddItems(bandage->InstantiateItem(), 2);
    playerInventory->AddItems(knife->InstantiateItem(), 1);
    camp->Disable(); // the storage's own saves off: the listener's save is the one left
    // Clearing the log drops the saves caused by setup, so the count below belongs to the transfer
    // alone.
    log->Clear();
    CampTransferListener{}.OnStartGame();
    EXPECT_EQ(Describe(*storage), "wood:7 knife");
    EXPECT_EQ(Describe(*playerInventory), "bandage:2");
    // Moving two kinds of items gives one save for the whole transfer, not one per item.
    EXPECT_EQ(Saves(), 1);
}

TEST_F(CampStorageTest, TheInitializerOnlyLogsAndTheDebugListFillsTheStorageWhenSwitchedOn)
{
    storage->AddItems(knife->InstantiateItem(), 1);
    CampStorageInitializer initializer;
    initializer.Init(*camp);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Init"));
    EXPECT_EQ(Describe(*storage), "knife");

    auto list = std::make_shared<InventoryItemsList>();
    list->Loots = {Loot(wood, 4), Loot(bandage, 2)};
    CampStorageDebug debug;
    debug.SetItemsList(list);
    debug.Init(*camp);
    // The debug list is off by default, so this Init leaves the storage as it was.
    EXPECT_EQ(Describe(*storage), "knife");
    debug.SetUseDebug(true);
    debug.Init(*camp);
    EXPECT_EQ(Describe(*storage), "knife wood:4 bandage:2");
    debug.AddItems(*wood, 2);
    debug.RemoveItem(*knife);
    debug.ConsumeItem(*bandage);
    debug.ConsumeItem(*wood); // not a consumable
    // Wood goes from 4 to 6, the knife is gone and one of two bandages is used up. Consuming wood
    // changes nothing, since it lacks the consumable flag.
    EXPECT_EQ(Describe(*storage), "wood:6 bandage:1");
}

TEST_F(CampStorageTest, ASaveWithoutTheCampWritesTheCampRecordsBackUnchanged)
{
    const std::string buildings = R"({"LastSavedTime":"12/27/2026 12:00:00","BuildingData":[{"Id":"storage","Level":2}]})";
    const std::string stored = R"({"Storage":[{"ItemId":"wood","ItemRarity":0,"Count":10}]})";
    repository.records["BuildingUpgradesData"] = buildings;
    repository.records["CampStorageInventoryData"] = stored;
    Engine::DestroyImmediate(camp->GameObject()); // a mission scene has no camp context

    // With no camp to read from, each loader has to keep the record it finds. Writing an empty one
    // instead would wipe the player's buildings and storage on a save made during a mission.
    BuildingUpgradeSaveLoader{}.SaveGame(repository);
    CampStorageInventorySaveLoader{}.SaveGame(repository);
    EXPECT_EQ(repository.records.at("BuildingUpgradesData"), buildings);
    EXPECT_EQ(repository.records.at("CampStorageInventoryData"), stored);
}

} // namespace
