/*
 * Checks which car model is visible for the saved building levels, and that touching the exit
 * starts the loading pipeline a single time. SetUp fills the app context with a loader and a save
 * manager before any object under test is created. The car test writes a JSON record into the game
 * repository, runs one frame and reads which models are active. The trigger test runs no frames:
 * it invokes the collider's enter event by hand and counts pipeline starts through the loader's
 * loading screen event.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadingPipeline.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/InteractiveObjects/MissionEnd/FinishTrigger.h"
#include "Game/Gameplay/InteractiveObjects/MissionEnd/MissionFinishCar.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::GameContextAPI;
using namespace Game::Gameplay;

namespace {

class MissionEndTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto appObject = Engine::GameObject::Create("App");
        app = appObject->AddComponent<App::AppContext>();
        loader = appObject->AddComponent<App::AppLoader>();
        // Keeps the loader from starting by itself, so the runs counted later come from the finish
        // trigger.
        loader->SetAutoRun(false);
        AppContextAPI::AddAppLoader(*app, loader);
        manager = std::make_shared<Modules::SaveSystem::SaveLoadManager>(
            std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>("game.save"));
        AppContextAPI::AddSaveLoadManager(*app, manager);
    }

    // A car with three level models, all shown as placed.
    std::shared_ptr<MissionFinishCar> Car(std::vector<std::shared_ptr<Engine::GameObject>>& levels) {
        auto config = std::make_shared<Game::Meta::BuildingUpgradeConfig>();
        config->Id = "Car";
        std::vector<std::weak_ptr<Engine::GameObject>> weak;
        for (int i = 0; i < 3; ++i) {
            // The vector is appended to and not replaced, so callers pass an empty one for indices
            // 0 to 2 to match the car levels. It holds the strong references; the car receives
            // only weak ones.
            levels.push_back(Engine::GameObject::Create("Car" + std::to_string(i)));
            weak.push_back(levels.back());
        }
        auto car = Engine::GameObject::Create("FinishCar")->AddComponent<MissionFinishCar>();
        car->Wire(config, weak);
        return car;
    }

    static std::vector<bool> Shown(const std::vector<std::shared_ptr<Engine::GameObject>>& levels) {
        std::vector<bool> shown;
        for (const auto& level : levels) shown.push_back(level->ActiveSelf());
        return shown;
    }

    std::shared_ptr<App::AppContext> app;
    std::shared_ptr<App::AppLoader> loader;
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> manager;
};

} // namespace

TEST_F(MissionEndTest, TheFinishCarShowsTheLastValidSavedLevelOfItsBuilding) {
    struct Case {
        const char* record; // none: no record at all
        std::vector<bool> shown;
    };
    // The flags stand for levels 0, 1 and 2. Without a record, level 0 is shown. Among several
    // entries for "Car" the last one that has a model wins: 1 then 2 shows model 2, and 2 then 3
    // shows model 2 as well, since there is no model 3. A record with no usable entry for "Car"
    // (level 7, or only "Armory") changes nothing, so all three models stay visible as placed.
    const Case cases[] = {
        {nullptr, {true, false, false}},
        {R"({"BuildingData": [{"Id": "Car", "Level": 1}, {"Id": "Armory", "Level": 2}]})", {false, true, false}},
        {R"({"BuildingData": [{"Id": "Car", "Level": 1}, {"Id": "Car", "Level": 2}]})", {false, false, true}},
        {R"({"BuildingData": [{"Id": "Car", "Level": 2}, {"Id": "Car", "Level": 3}]})", {false, false, true}},
        {R"({"BuildingData": [{"Id": "Car", "Level": 7}]})", {true, true, true}},
        {R"({"BuildingData": [{"Id": "Armory", "Level": 1}]})", {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record ? c.record : "no record");
        // The cases share one manager, so each starts from an empty save whatever its place in the
        // table.
        manager->GameRepository().ClearSave();
        if (c.record) manager->GameRepository().SetRecord("BuildingUpgradesData", c.record);
        std::vector<std::shared_ptr<Engine::GameObject>> levels;
        Car(levels);
        // Cleared after the car has been created, so the message checked below can only come from
        // the frame.
        log->Clear();
        Step();
        EXPECT_EQ(Shown(levels), c.shown);
        EXPECT_TRUE(log->Contains(Engine::LogLevel::Info, "Repository FinishCar"));
    }
}

TEST_F(MissionEndTest, TheFinishTriggerRunsItsPipelineOnceAndOnlyForThePlayer) {
    auto context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    auto player = std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>();
    GameContextAPI::AddPlayer(*context, player);
    auto hero = Engine::GameObject::Create("Hero");
    auto heroEntity = hero->AddComponent<Corvel::Entities::SceneEntity>();
    auto heroCollider = hero->AddComponent<Engine::Physics::BoxCollider>();
    // Hero and enemy carry the same two components, so the different outcome rests on which of
    // them the context holds as the player.
    player->SetValue(heroEntity);
    auto enemy = Engine::GameObject::Create("Enemy");
    enemy->AddComponent<Corvel::Entities::SceneEntity>();
    auto enemyCollider = enemy->AddComponent<Engine::Physics::BoxCollider>();

    auto exit = Engine::GameObject::Create("Exit");
    auto trigger = exit->AddComponent<Engine::Physics::BoxCollider>();
    // Nothing here wires the collider to the FinishTrigger; sharing one object is enough for the
    // enter event to reach it.
    auto finish = exit->AddComponent<Game::FinishTrigger>();
    // The "$type" entry names the class to create, and the empty task list leaves a run with no
    // loading work. The assertion below ends the test if reading fails, before a null pipeline
    // could be passed on.
    auto pipeline = Engine::JsonSerializer::Read<App::LoadingPipeline>(
        Engine::Json::parse(R"({"$type": "App::LoadingPipeline", "LoadingTasks": []})"), "pipeline");
    ASSERT_NE(pipeline, nullptr);
    finish->SetLoadingPipeline(pipeline);
    int runs = 0;
    loader->OnLoadingScreenUsed.Subscribe(Engine::Action<>([&runs] { ++runs; }));

    // The enemy goes first to show that a rejected contact does not use up the single run.
    trigger->OnTriggerEnter.Invoke(enemyCollider);
    EXPECT_EQ(runs, 0);
    trigger->OnTriggerEnter.Invoke(heroCollider);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(finish->IsFinished());
    // Once finished, neither a second contact nor a direct Finish call starts another run, so the
    // count stays at 1.
    trigger->OnTriggerEnter.Invoke(heroCollider);
    finish->Finish();
    EXPECT_EQ(runs, 1);
}
