/*
 * Builds a small camp that building tests run in: a gameplay context holding the player inventory
 * and player info, and a camp context holding the storage, the building service and the upgrade
 * controller. Free helpers assemble upgrade configs from literal level entries, and a recording
 * reward writes what it is told into a journal the test owns. A test using the fixture adds its
 * buildings first and then calls StartCamp, which hands them to the service and runs a step.
 * Results are read back through item counts and the engine log. The time service's clock is shared
 * beyond one test, so teardown resets it.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/PlayerInfo.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeConfig.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Modules/SaveSystem/IGameRepository.h"
#include "Modules/SaveSystem/Time/TimeService.h"
#include "Support/EngineTest.h"
#include "Support/MemoryRepository.h"

namespace CampTesting {

using namespace Game::Meta;
using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;

using TestSupport::MemoryRepository;

// Records every level it is given.
class RecordingReward : public virtual IUpgradeReward {
public:
    // The journal is borrowed, not owned: it must outlive the reward. Several rewards can share
    // one journal, which then shows the order in which they were called as well as the levels.
    explicit RecordingReward(std::vector<std::string>* journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    // A reward named "slots" that is given level 2 appends "slots@2".
    void OnLevelUp(int level) override { _journal->push_back(_name + "@" + std::to_string(level)); }
    // The level is ignored; whatever the test last put in data comes back.
    RewardMetaData GetMetaData(int) override { return data; }

    RewardMetaData data;

private:
    std::vector<std::string>* _journal;
    std::string _name;
};

// Makes one entry of a building's level list. The entry's position decides its level: index 0
// describes level 1, index 1 describes level 2. Leaving out the rewards gives an upgrade that only
// has costs and conditions.
inline BuildingUpgradeLevelCondition Level(std::vector<BuildingMaterialCondition> materials, int playerLevel, float duration,
                                           std::vector<IUpgradeRewardPtr> rewards = {}) {
    BuildingUpgradeLevelCondition level;
    level.MaterialConditions = std::move(materials);
    level.PlayerLevel = playerLevel;
    level.UpgradeDuration = duration;
    level.UpgradeRewards = std::move(rewards);
    return level;
}

inline std::shared_ptr<BuildingUpgradeConfig> Config(std::string id, std::vector<BuildingUpgradeLevelCondition> levels) {
    auto config = std::make_shared<BuildingUpgradeConfig>();
    config->Id = std::move(id);
    config->LevelConditions = std::move(levels);
    return config;
}

// A gameplay context with the player inventory and level, a camp context with the storage, the
// building service and the upgrade controller; buildings are added before StartCamp.
class CampFixture : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs before any game object is created, and TearDown mirrors this by
        // calling the base last.
        EngineTest::SetUp();
        game = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        playerInventory = InventoryTesting::MakeInventory();
        GameContextAPI::AddInventory(*game, playerInventory);
        playerInfo = std::make_shared<Game::Core::PlayerInfo>();
        GameContextAPI::AddPlayerInfo(*game, playerInfo);

        auto campObject = Engine::GameObject::Create("Camp");
        service = campObject->AddComponent<CampBuildingService>();
        controller = campObject->AddComponent<BuildingUpgradeController>();
        camp = campObject->AddComponent<CampContext>();
        // A separate inventory from the player's, so a test can tell which of the two an item
        // count belongs to.
        storage = std::make_shared<Inventory>(true);
        CampContextAPI::AddStorage(*camp, storage);
        CampContextAPI::AddCampBuildingService(*camp, service);
        CampContextAPI::AddBuildingUpgradeController(*camp, controller);
        camp->AddSystem(controller);

        wood = InventoryTesting::MakeConfig(InventoryTesting::MakeStack("wood", 100));
        nails = InventoryTesting::MakeConfig(InventoryTesting::MakeStack("nails", 100));
    }

    void TearDown() override {
        // Drops the clock set by SetNow; otherwise its fixed time would carry over into the next
        // test in the same process.
        Modules::SaveSystem::TimeService::SetClock({});
        EngineTest::TearDown();
    }

    // Only records the building; the service learns of it in StartCamp. One added after that call
    // stays unknown to the service until the list is handed over again.
    std::shared_ptr<CampBuilding> AddBuilding(const std::string& name, std::shared_ptr<BuildingUpgradeConfig> config,
                                              CampPlaceType place = CampPlaceType::Storage) {
        auto building = Engine::GameObject::Create(name)->AddComponent<CampBuilding>();
        building->SetPlaceType(place);
        building->SetUpgradeConfig(std::move(config));
        buildings.push_back(building);
        return building;
    }

    // The buildings go into the service, then the scene starts: the controller builds its map.
    void StartCamp() {
        // The service receives weak pointers, so the buildings member is what the fixture relies
        // on to keep each building alive during the test.
        std::vector<std::weak_ptr<CampBuilding>> list(buildings.begin(), buildings.end());
        service->SetCampBuildings(std::move(list));
        Step();
    }

    BuildingMaterialCondition Material(const InventoryItemConfigPtr& config, int count) { return {Loot(config, count)}; }

    int Held(const Inventory& inventory, const InventoryItemConfigPtr& config) const {
        // The count is asked for by item, not by config, so a fresh item is made from the config
        // just for the lookup.
        return inventory.GetItemCount(config->InstantiateItem());
    }

    long Saves() const {
        // Counts log entries that equal "SaveGame" exactly; a longer message containing that text
        // does not count. The total covers the whole log, so compare before and after to measure
        // one action.
        const auto messages = log->Messages();
        return std::count(messages.begin(), messages.end(), std::string("SaveGame"));
    }

    // Freezes the clock at the given time on 27 December 2026. The values are captured by copy, so
    // time moves only when SetNow is called again: SetNow(12, 0, 30) reads 12:00:30 on every call.
    static void SetNow(int hour, int minute, int second) {
        Modules::SaveSystem::TimeService::SetClock([=] {
            return std::chrono::sys_days(std::chrono::year(2026) / 12 / 27) + std::chrono::hours(hour) +
                   std::chrono::minutes(minute) + std::chrono::seconds(second);
        });
    }

    std::shared_ptr<Game::Core::Player::GameContext> game;
    std::shared_ptr<Inventory> playerInventory;
    std::shared_ptr<Game::Core::PlayerInfo> playerInfo;
    std::shared_ptr<CampBuildingService> service;
    std::shared_ptr<BuildingUpgradeController> controller;
    std::shared_ptr<CampContext> camp;
    std::shared_ptr<Inventory> storage;
    std::vector<std::shared_ptr<CampBuilding>> buildings;
    InventoryItemConfigPtr wood;
    InventoryItemConfigPtr nails;
};

} // namespace CampTesting
