/*
 * Checks the appliers that bring a level to the state it should have at a stored check point:
 * spawners stopped, barriers removed and loot moved to the player. The controller raises
 * OnSaveSetup on the check points from the first to the stored one, and the listeners call the
 * appliers. The appliers act on the inventory and quest manager held by the game context, so the
 * fixture sets that up first. Results are read from object states, the inventory's description and
 * the engine log.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawner.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/MoveToMission_LocationQuestConfig.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"
#include "Game/_Dev/CheckPoints/AfterDoor_CheckPointSaveApplier.h"
#include "Game/_Dev/CheckPoints/AfterJamesGate_CheckPointSaveApplier.h"
#include "Game/_Dev/CheckPoints/BeforeStairs_CheckPointSaveApplier.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"
#include "Game/_Dev/CheckPoints/Gate_CheckPointSaveApplier.h"
#include "Game/_Dev/CheckPoints/TutorialTipCheckPointController.h"
#include "Support/EngineTest.h"

using namespace Game::Gameplay::CheckPoints;
using Corvel::Contexts::GameContextAPI;
using Engine::LogLevel;
using InventoryTesting::Describe;
using InventoryTesting::MakeItem;
using InventoryTesting::MakeStack;

namespace {

class CheckPointAppliersTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The context is given the inventory and the quest manager before a test applies anything.
        // The quest manager stays empty, which the first test relies on for its warning.
        context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        inventory = InventoryTesting::MakeInventory();
        GameContextAPI::AddInventory(*context, inventory);
        Corvel::Contexts::QuestsContextAPI::AddGlobalQuestManager(*context, std::make_shared<Game::Meta::GlobalQuestManager>());
    }

    // Makes a scene inventory holding the given items, added one by one so that their order is
    // kept for the later checks.
    std::shared_ptr<Game::Meta::SceneInventory> Claim(const std::string& name, std::vector<Game::Meta::InventoryItemPtr> items) {
        auto claim = Engine::GameObject::Create(name)->AddComponent<Game::Meta::SceneInventory>();
        for (const auto& item : items) claim->Inventory()->AddItems(item, 1);
        return claim;
    }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    Game::Meta::InventoryPtr inventory;
};

} // namespace

TEST_F(CheckPointAppliersTest, AResumedLevelReplaysTheAppliersOfEveryCheckPointUpToTheStoredOneInOrder) {
    auto controller = Engine::GameObject::Create("CheckPoints")->AddComponent<CheckPointsController>();
    auto spawnerObject = Engine::GameObject::Create("GateSpawner");
    auto spawner = spawnerObject->AddComponent<Game::Gameplay::EnemySpawner>();
    auto barricade = Engine::GameObject::Create("Barricade");
    auto gate = Engine::GameObject::Create("Gate")->AddComponent<Gate_CheckPointSaveApplier>();
    // Gives the gate its spawner, a restart delay of 5 s, the barricade to remove and the object
    // that disables the enemy placers.
    gate->Wire(spawner, 5.0f, {barricade}, Engine::GameObject::Create("Placers")->AddComponent<EnemyPlacerDisabler>());
    auto james = Engine::GameObject::Create("James")->AddComponent<AfterJamesGate_CheckPointSaveApplier>();
    // The James applier gets the gate's applier, and through it can stop the spawner that the gate
    // has just scheduled.
    james->SetGateCheckPointSaveApplier(gate);
    auto stairs = Engine::GameObject::Create("Stairs")->AddComponent<BeforeStairs_CheckPointSaveApplier>();
    auto door = Engine::GameObject::Create("Door")->AddComponent<AfterDoor_CheckPointSaveApplier>();
    auto exitDoor = Engine::GameObject::Create("ExitDoor");
    auto quest = std::make_shared<Game::Meta::MoveToMission_LocationQuestConfig>();
    // No quest with this id is in the manager, so completing it ends in the logged warning checked
    // below and does not stop the rest of the door's work.
    quest->Id = "Prologue_OpenDoor";
    door->Wire({Claim("Locker", {MakeStack("ammo", 100, 30)})}, exitDoor, quest);

    std::vector<std::string> journal;
    // Adds a listener that first logs its name and then runs the applier, the action, both or
    // neither, since either may be null. The applier is held as a raw pointer and the journal by
    // reference; both live in this test's scope and outlast the start call.
    auto bind = [&journal](CheckPoint& point, ICheckPointSaveApplier* applier, const std::string& name, Engine::Action<> apply) {
        point.OnSaveSetup().AddListener([&journal, applier, name, apply] {
            journal.push_back(name);
            if (applier) applier->Apply();
            if (apply) apply();
        });
    };
    // The controller's list holds weak references, which is why the points are locked before use
    // below.
    for (int i = 0; i < 4; ++i) {
        auto point = Engine::GameObject::Create("CP" + std::to_string(i))->AddComponent<CheckPoint>();
        controller->CheckPoints.push_back(point);
    }
    bind(*controller->CheckPoints[0].lock(), gate.get(), "gate", nullptr);
    // Two listeners share check point 1 and must run in the order they were added, james before
    // stairs.
    bind(*controller->CheckPoints[1].lock(), james.get(), "james", nullptr);
    bind(*controller->CheckPoints[1].lock(), stairs.get(), "stairs", nullptr);
    bind(*controller->CheckPoints[2].lock(), nullptr, "door", [door] { door->Apply(); });
    bind(*controller->CheckPoints[3].lock(), nullptr, "never", nullptr);
    // Index 2 is included: points 0, 1 and 2 are replayed, while point 3 with its "never" entry is
    // not.
    controller->SetupCheckPointIndex(2);
    // Carried before the start, so its absence from the final description shows that the door's
    // applier cleared the inventory.
    inventory->AddItems(MakeItem("carried"), 1);

    controller->OnStartGame();

    EXPECT_EQ(journal, (std::vector<std::string>{"gate", "james", "stairs", "door"}));
    EXPECT_FALSE(barricade->ActiveSelf());
    EXPECT_FALSE(exitDoor->ActiveSelf());
    EXPECT_EQ(Describe(*inventory), "ammo:30");
    // The later check point stopped the gate's spawner for good: its delayed start does nothing.
    EXPECT_TRUE(log->Contains(LogLevel::Info, "ENEMYSPAWNER: Deactivated GateSpawner"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Global quest with location quest Prologue_OpenDoor doesn't exist"));
    // Goes past the gate's delay of 5 s, the time at which a restart would have been logged.
    Step(6.0f);
    EXPECT_FALSE(log->Contains(LogLevel::Info, "ENEMYSPAWNER: ResetAndActivate GateSpawner"));
}

TEST_F(CheckPointAppliersTest, TheGateAloneRestartsItsSpawnerAfterItsDelay) {
    auto spawner = Engine::GameObject::Create("GateSpawner")->AddComponent<Game::Gameplay::EnemySpawner>();
    auto gate = Engine::GameObject::Create("Gate")->AddComponent<Gate_CheckPointSaveApplier>();
    // An empty barricade list and no placer disabler are accepted.
    gate->Wire(spawner, 2.0f, {}, nullptr);
    gate->Apply();
    // 1.5 s is short of the 2 s delay; the next step brings the total to 2.5 s and the restart
    // must have happened.
    Step(1.5f);
    EXPECT_FALSE(log->Contains(LogLevel::Info, "ENEMYSPAWNER: ResetAndActivate GateSpawner"));
    Step(1.0f);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "ENEMYSPAWNER: ResetAndActivate GateSpawner"));
}

TEST_F(CheckPointAppliersTest, PastTheDoorThePlayerCarriesExactlyTheClaimedLootInOneAdd) {
    auto door = Engine::GameObject::Create("Door")->AddComponent<AfterDoor_CheckPointSaveApplier>();
    auto first = Claim("Locker", {MakeStack("ammo", 100, 30), MakeItem("scope")});
    auto second = Claim("Bag", {MakeStack("bandage", 10, 2)});
    // The empty reference between the two inventories must be skipped without losing the one after
    // it. The exit door and the quest may be null.
    door->Wire({first, std::weak_ptr<Game::Meta::SceneInventory>(), second}, nullptr, nullptr);
    // Same id as the claimed ammo: the result of 30, not 37, shows that the carried stack is
    // removed and not merged.
    inventory->AddItems(MakeStack("ammo", 100, 7), 1);
    inventory->AddItems(MakeItem("knife"), 1);
    std::vector<std::string> events;
    // Subscribed after the inventory was filled, so the list holds just the changes made by Apply.
    inventory->OnItemRemoved.Subscribe([&events](Game::Meta::InventoryItemPtr item) { events.push_back("-" + item->Id()); });
    inventory->OnItemAdded.Subscribe([&events](Game::Meta::InventoryItemPtr item) { events.push_back("+" + item->Id()); });

    door->Apply();

    // The claimed items keep their order, locker first and then bag, and the scene inventories end
    // up empty, so the loot is moved and not duplicated.
    EXPECT_EQ(Describe(*inventory), "ammo:30 scope bandage:2");
    EXPECT_FALSE(first->Inventory()->HasItems());
    EXPECT_FALSE(second->Inventory()->HasItems());
    // What was carried goes first; the claimed loot comes in the claim inventories' order.
    EXPECT_EQ(events, (std::vector<std::string>{"-knife", "-ammo", "+ammo", "+scope", "+bandage"}));
}

TEST_F(CheckPointAppliersTest, TheTipControllerMarksEveryTipShown) {
    auto tips = Engine::GameObject::Create("Tips")->AddComponent<TutorialTipCheckPointController>();
    auto move = Engine::GameObject::Create("MoveTip")->AddComponent<Game::Meta::StartTutorialTip>();
    auto shoot = Engine::GameObject::Create("ShootTip")->AddComponent<Game::Meta::StartTutorialTip>();
    // The empty entry in the middle must not end the walk: shoot, which comes after it, has to be
    // marked too.
    tips->SetTutorialTips({move, std::weak_ptr<Game::Meta::StartTutorialTip>(), shoot});
    tips->DeactivateTutorialTips();
    EXPECT_TRUE(move->IsShowed());
    EXPECT_TRUE(shoot->IsShowed());
}
