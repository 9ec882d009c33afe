/*
 * Drives a check point controller with four check points through loading, starting, reaching and
 * saving, and checks the stored index, the setup events and the log. The fixture builds the
 * context, the controller and the points by hand and notes each setup event in a journal. A save
 * comes in through the repository and the loader, which puts its index into the controller; the
 * start of the game then completes the points up to that index. A changed index goes back out
 * through the same loader and repository.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/_Dev/CheckPoints/AfterParkArea_CheckPointSaveApplier.h"
#include "Game/_Dev/CheckPoints/CheckPointSaveLoader.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"
#include "Modules/SaveSystem/IGameRepository.h"
#include "Support/EngineTest.h"
#include "Support/MemoryRepository.h"

using namespace Game::Gameplay::CheckPoints;
using Engine::LogLevel;

namespace {

// Has a save only once a record is written.
struct MemoryRepository : TestSupport::MemoryRepository {
    MemoryRepository() : TestSupport::MemoryRepository(false) {}
};

class CheckPointTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        controller = Engine::GameObject::Create("CheckPoints")->AddComponent<CheckPointsController>();
        // The loader is never handed a controller: it works on the one registered in this context.
        // One test below replaces the entry, and the same loader then fills the other controller.
        Corvel::Contexts::GameContextAPI::AddCheckPointsController(*context, controller);
        for (int i = 0; i < 4; ++i) {
            auto object = Engine::GameObject::Create(fmt::format("CP{0}", i));
            auto point = Engine::GameObject::Create("Point")->Transform();
            point->SetParent(object->Transform(), false);
            // The points stand 10 apart on x, so a position tells which check point it came from:
            // x = 20 can only be index 2.
            point->SetPosition({10.0f * i, 1, 0});
            auto checkPoint = object->AddComponent<CheckPoint>();
            checkPoint->SetPoint(point);
            // The number is captured by value, so each listener still writes its own, such as
            // "setup 2" for the third point, long after the loop has ended.
            checkPoint->OnSaveSetup().AddListener([this, i] { journal.push_back(fmt::format("setup {0}", i)); });
            checkPoints.push_back(checkPoint);
            // The place in this list is the index that gets stored and logged, so CP3 must be the
            // fourth one added.
            controller->CheckPoints.push_back(checkPoint);
        }
    }

    // Replaces the whole set of records, so nothing from an earlier save is left; an empty map
    // stands for a game without a save.
    void Load(std::map<std::string, std::string> records) {
        repository.records = std::move(records);
        loader.LoadGame(repository);
    }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<CheckPointsController> controller;
    std::vector<std::shared_ptr<CheckPoint>> checkPoints;
    std::vector<std::string> journal;
    MemoryRepository repository;
    CheckPointSaveLoader loader;
};

} // namespace

TEST_F(CheckPointTest, ALevelResumedAtAStoredIndexCompletesTheCheckPointsUpToItInOrder) {
    Load({{"CheckPointSaveData", R"({"CheckPointIndex":2})"}});
    ASSERT_EQ(controller->CheckPointIndex(), 2);
    controller->OnStartGame();

    EXPECT_EQ(journal, (std::vector<std::string>{"setup 0", "setup 1", "setup 2"}));
    // Index 2 completes points 0, 1 and 2 and switches them off; only point 3 is still there to be
    // reached.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(checkPoints[static_cast<std::size_t>(i)]->GameObject()->ActiveSelf(), i == 3) << i;
    EXPECT_TRUE(controller->IsActivateAnyCheckPoint());
    EXPECT_NEAR((controller->GetCheckPointPosition() - Engine::Vector3{20, 1, 0}).Magnitude(), 0, 1e-5f);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Complete check point with index = 2"));
}

TEST_F(CheckPointTest, ReachingACheckPointStoresItsIndexAndSavesEveryTime) {
    Load({});
    EXPECT_EQ(controller->CheckPointIndex(), -1);
    controller->OnStartGame();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Complete check point with index = -1"));
    EXPECT_FALSE(controller->IsActivateAnyCheckPoint());
    // The exact list of messages below must hold only what the three activations log, not the
    // lines from the start.
    log->Clear();

    // Going 3, 1, 1 covers two cases at once: a lower index overwrites a higher one, and reaching
    // the same point again saves again.
    checkPoints[3]->ActivateCheckPoint();
    checkPoints[1]->ActivateCheckPoint();
    checkPoints[1]->ActivateCheckPoint();
    EXPECT_TRUE(checkPoints[1]->IsActivated());
    EXPECT_EQ(controller->CheckPointIndex(), 1) << "an earlier check point lowers the index";
    EXPECT_EQ(log->Messages(LogLevel::Info),
              (std::vector<std::string>{"Check point CP3 with index 3 has been activated.", "SaveGame",
                                        "Check point CP1 with index 1 has been activated.", "SaveGame",
                                        "Check point CP1 with index 1 has been activated.", "SaveGame"}));
    loader.SaveGame(repository);
    EXPECT_EQ(repository.records["CheckPointSaveData"], R"({"CheckPointIndex":1})");

    // Finishing ends the controller's subscriptions, so point 2 can be activated without moving
    // the index from 1.
    controller->OnFinishGame();
    checkPoints[2]->ActivateCheckPoint();
    EXPECT_EQ(controller->CheckPointIndex(), 1) << "no longer listened to";
}

TEST_F(CheckPointTest, ACheckPointOutsideTheListOnlyWarns) {
    auto stray = Engine::GameObject::Create("Stray")->AddComponent<CheckPoint>();
    // An expired entry in the list, as a destroyed check point would leave, must not stop the
    // start.
    controller->CheckPoints.push_back(std::weak_ptr<CheckPoint>());
    controller->OnStartGame();
    controller->CheckPoints.pop_back();
    // The stray point was not in the list at the start, so the controller does not follow it: the
    // event reaches this subscriber while the index stays at -1.
    stray->OnCheckPointActivated.Subscribe([this](const std::shared_ptr<CheckPoint>&) { journal.push_back("raised"); });
    stray->ActivateCheckPoint();
    EXPECT_EQ(journal, std::vector<std::string>{"raised"});
    EXPECT_EQ(controller->CheckPointIndex(), -1);
}

TEST_F(CheckPointTest, TheSavedIndexAppliesOnlyToALevelWithCheckPointsThatHasIt) {
    struct Case {
        std::string record;
        int expected;
    };
    // With four points the valid indexes run from 0 to 3, so 3 is taken and 4 falls back to -1.
    // The empty record means that no save is stored at all.
    for (const Case& c : {Case{R"({"CheckPointIndex":3})", 3}, Case{R"({"CheckPointIndex":4})", -1}, Case{"", -1}}) {
        // Starting each case from 0 shows that a -1 was written by the load and is not left over
        // from the case before.
        controller->SetupCheckPointIndex(0);
        std::map<std::string, std::string> records;
        if (!c.record.empty()) records["CheckPointSaveData"] = c.record;
        Load(records);
        EXPECT_EQ(controller->CheckPointIndex(), c.expected) << c.record;
    }
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Saved check point index 4 is beyond the 4 check points of this level."));

    // A level without check points ignores the record and writes -1 back.
    auto bare = Engine::GameObject::Create("Bare")->AddComponent<CheckPointsController>();
    Corvel::Contexts::GameContextAPI::SetCheckPointsController(*context, bare);
    Load({{"CheckPointSaveData", R"({"CheckPointIndex":2})"}});
    EXPECT_EQ(bare->CheckPointIndex(), -1);
    bare->OnStartGame();
    EXPECT_FALSE(log->Contains(LogLevel::Info, "Complete check point with index = -1"));
    loader.SaveGame(repository);
    EXPECT_EQ(repository.records["CheckPointSaveData"], R"({"CheckPointIndex":-1})");
}

TEST_F(CheckPointTest, TheParkAreaApplierSwitchesItsObjectsOff) {
    auto bench = Engine::GameObject::Create("Bench");
    auto gate = Engine::GameObject::Create("Gate");
    auto applier = Engine::GameObject::Create("Applier")->AddComponent<AfterParkArea_CheckPointSaveApplier>();
    applier->SetDisableObjects({bench, gate});
    // The applier runs through the setup event of point 0, so starting at index 0 is enough to
    // reach it, without a save.
    checkPoints[0]->OnSaveSetup().AddListener([applier] { applier->Apply(); });
    controller->SetupCheckPointIndex(0);
    controller->OnStartGame();
    EXPECT_FALSE(bench->ActiveSelf());
    EXPECT_FALSE(gate->ActiveSelf());
}
