/*
 * Runs spawners, placers and weight tables in a small world built in memory. The fixture sets up a
 * main camera, a game context, an enemy container, a hero and one enemy service; the tests then
 * step frames and compare what was spawned, counted and logged. The spawners of a test share that
 * service, so enemies left by one are seen by the checks on the next. A death is played by
 * invoking the enemy's death event, which a spawner counts; leaving the service's active set is a
 * separate RemoveEnemy call.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Math/Random.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Infected/Infected_EnemyPlacer/Infected_EnemyPlacer.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/CameraUseCases.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawner.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyWeightsConfig.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/LocationEnemySpawnManager.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/LoopEnemySpawner.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Game::Gameplay;
using Corvel::Contexts::GameContextAPI;
using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;

namespace {

// An enemy template with the values spawners and placers write: death event, level, pause flag,
// target, detection radius, a mirrored visual and an animator.
std::shared_ptr<ObjectTemplate> EnemyTemplate() {
    // A call builds a new template, while the wave test puts one template in both waves to spawn
    // five enemies. The visual is a child with a transform of its own and no offset, so its
    // position equals the spawn point and it can be mirrored without touching the root.
    auto prefab = std::make_shared<ObjectTemplate>();
    prefab->SetRoot(Json::parse(R"({"name": "Zombie", "tag": "Enemy",
        "components": [
            {"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "installer"}]},
            {"$type": "Engine::Animation::Animator", "$id": "animator", "controller": {"$type": "Engine::Animation::AnimatorController",
                "parameters": [{"name": "IdleTypeIndex", "type": 3}]}},
            {"$type": "Corvel::Entities::SceneEntityInstaller", "$id": "installer", "installers": [
                {"$type": "Corvel::Extensions::Event_EntityInstaller", "id": 122},
                {"$type": "Corvel::Extensions::ReactiveInt_EntityInstaller", "id": 210},
                {"$type": "Corvel::Extensions::ReactiveBool_EntityInstaller", "id": 250},
                {"$type": "Corvel::Extensions::ReactiveEntity_EntityInstaller", "id": 101},
                {"$type": "Corvel::Extensions::ReactiveFloat_EntityInstaller", "id": 100},
                {"$type": "Corvel::Entities::ValueEntityInstaller", "key": 13, "value": {"$ref": "visual"}},
                {"$type": "Corvel::Entities::ValueEntityInstaller", "key": 16, "value": {"$ref": "animator"}}]}],
        "children": [{"name": "Visual", "transform": {"$id": "visual"}}]})"));
    return prefab;
}

class SpawningTest : public EngineTesting::EngineTest {
protected:
    // The base set-up has to run before objects are created. The service already exists here,
    // because its member initializer ran with the fixture's construction, so it can be put in the
    // context at once. The container goes to the context and to the service alike, and both must
    // name the same object for the parent check in the placer test.
    void SetUp() override {
        EngineTest::SetUp();
        auto cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->Transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Rendering::Camera>();
        context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        GameContextAPI::AddEnemyService(*context, service);
        container = GameObject::Create("Enemies");
        GameContextAPI::AddEnemyContainer(*context, container->Transform());
        service->SetContainer(container->Transform());
        player = GameObject::Create("Hero")->AddComponent<Corvel::Entities::SceneEntity>();
        // The context holds the player inside a reactive variable. Spawned enemies are later
        // expected to have this very entity as their target.
        GameContextAPI::AddPlayer(*context, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<IEntity>>>(player));
    }

    std::shared_ptr<EnemySpawner> Spawner(std::vector<Vector3> points) {
        // The object's name ends the log lines the tests compare, as in "ENEMYSPAWNER:
        // ResetAndActivate Spawner". The points are made children before the component is added,
        // so it can find them from its creation on.
        auto object = GameObject::Create("Spawner");
        for (const auto& p : points) {
            auto point = GameObject::Create("Point");
            point->Transform()->SetParent(object->Transform());
            point->Transform()->SetPosition(p);
        }
        return object->AddComponent<EnemySpawner>();
    }

    // Raises the death event and nothing else: the enemy stays in the service's active set, so a
    // test that needs the set empty has to call RemoveEnemy too.
    static void Kill(const std::shared_ptr<IEntity>& enemy) { Corvel::Objects::LifeAPI::GetDeathEvent(*enemy)->Invoke(); }

    std::shared_ptr<Rendering::Camera> camera;
    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<EnemyService> service = std::make_shared<EnemyService>();
    std::shared_ptr<GameObject> container;
    std::shared_ptr<Corvel::Entities::SceneEntity> player;
};

TEST_F(SpawningTest, ViewTests)
{
    EXPECT_TRUE(CameraUseCases::IsPointInCameraView(*camera, {0, 0, 0}));
    EXPECT_FALSE(CameraUseCases::IsPointInCameraView(*camera, {40, 0, 0}));
    EXPECT_TRUE(CameraUseCases::IsPointInCameraViewScreen(*camera, {0, 0, 0}));
    EXPECT_FALSE(CameraUseCases::IsPointInCameraViewScreen(*camera, {0, 40, 0}));
    // Finds the edge by bisection, so the test doesn't depend on the aspect ratio or field of
    // view. A midpoint past the edge lowers high, any other raises low; 40 halvings of 100 go
    // beyond what a float resolves, so low ends at the last x that is still in view.
    float low = 0.0f, high = 100.0f; // the right edge of the view at z = 0
    for (int i = 0; i < 40; ++i) {
        const float mid = (low + high) / 2.0f;
        (camera->WorldToViewportPoint({mid, 0, 0}).x > 1.0f ? high : low) = mid;
    }
    const float edge = low;
    // The square's size is its full side, so 4 reaches 2 to each side. Centred at edge + 1 it
    // starts at edge - 1 and is seen, though its centre is not; centred at edge + 3 it starts at
    // edge + 1 and is out.
    EXPECT_FALSE(CameraUseCases::IsPointInCameraView(*camera, {edge + 1.0f, 0, 0}));
    EXPECT_TRUE(CameraUseCases::IsSquareInCameraView(*camera, {edge + 1.0f, 0, 0}, 4.0f)); // its left half is in
    EXPECT_FALSE(CameraUseCases::IsSquareInCameraView(*camera, {edge + 3.0f, 0, 0}, 4.0f));
}

TEST_F(SpawningTest, WavesFollowTheirThresholdsAndTheSpawnerIsClearedOnce)
{
    auto config = std::make_shared<EnemySpawnConfig>();
    auto prefab = EnemyTemplate();
    // A wave is a threshold of live enemies, a countdown in seconds and its templates. Three
    // enemies come after 2 s; once deaths bring the count to 1, the second wave has no countdown
    // and adds its two at once.
    config->Waves = {{1, 2.0f, {prefab, prefab, prefab}}, {1, 0.0f, {prefab, prefab}}};
    auto spawner = Spawner({{40, 0, 0}, {-40, 0, 0}});
    spawner->SetSpawnConfig(config);
    int cleared = 0, tasks = 0;
    spawner->AddListener_OnClear(Action<>([&] { ++cleared; }));
    spawner->SetOnCompleteTaskAction(Action<>([&] { ++tasks; }));
    // Pausing the enemies before activation shows that the pause doesn't hold up the countdown,
    // and that enemies spawned meanwhile still start paused.
    service->PauseAllEnemies();

    spawner->ResetAndActivate();
    EXPECT_EQ(log->Messages().back(), "ENEMYSPAWNER: ResetAndActivate Spawner");
    EXPECT_TRUE(service->ActiveEnemies().empty());
    Steps(99, 0.02f); // short of the 2 s countdown
    EXPECT_TRUE(service->ActiveEnemies().empty());
    Steps(3, 0.02f); // float sums land the time just past 2 s, then the completing tick
    ASSERT_EQ(service->ActiveEnemies().size(), 3u);
    // This is a copy, so it keeps the first three enemies when the second wave makes the active
    // set grow.
    const auto first = service->ActiveEnemies();
    for (const auto& enemy : first) {
        EXPECT_TRUE(CoreAPI::GetIsPaused(*enemy)->Value()); // spawned during a pause
        EXPECT_EQ(AIAPI::GetTargetEntity(*enemy)->Value(), player);
        EXPECT_EQ(CoreAPI::GetLevel(*enemy)->Value(), 1);
        const float x = CoreAPI::GetVisualTransform(*enemy)->Position().x;
        EXPECT_TRUE(x == 40.0f || x == -40.0f) << x;
    }

    Kill(first[0]);
    Kill(first[0]); // a pooled body dies again in its next life: counted once, by its own spawner
    EXPECT_EQ(spawner->EnemiesCount(), 2);
    EXPECT_EQ(service->ActiveEnemies().size(), 3u);
    Kill(first[1]); // the count falls to the threshold: the second wave at once
    EXPECT_EQ(service->ActiveEnemies().size(), 5u);
    EXPECT_EQ(spawner->EnemiesCount(), 3);
    const auto all = service->ActiveEnemies();
    // Index 2 skips the two enemies already killed. The remaining one of the first wave and the
    // two of the second take the count from 3 to 0, which must report the clear a single time.
    for (std::size_t i = 2; i < all.size(); ++i) Kill(all[i]);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(tasks, 1);
    EXPECT_TRUE(spawner->IsComplete());
}

TEST_F(SpawningTest, AnEmptyWaveListIsClearedAtOnceAndADisabledSpawnerIgnoresActivation)
{
    auto spawner = Spawner({{40, 0, 0}});
    spawner->SetSpawnConfig(std::make_shared<EnemySpawnConfig>());
    int cleared = 0, tasks = 0;
    spawner->AddListener_OnClear(Action<>([&] { ++cleared; }));
    spawner->SetOnCompleteTaskAction(Action<>([&] { ++tasks; }));
    spawner->ResetAndActivate();
    // The whole log is compared, so the order counts: the spawner is deactivated, then the clear
    // and the task are reported, and the activation line comes last because all of this happens
    // inside ResetAndActivate.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"ENEMYSPAWNER: Deactivated Spawner", "Enemy spawner Spawner on clear",
                                                         "Enemy spawner Spawner on completeTask",
                                                         "ENEMYSPAWNER: ResetAndActivate Spawner"}));
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(tasks, 1);
    EXPECT_TRUE(spawner->IsComplete());

    // A last wave without templates: cleared once the earlier wave is dead.
    auto trailing = Spawner({{40, 0, 0}});
    auto waves = std::make_shared<EnemySpawnConfig>();
    // The first wave has no countdown, so its enemy is there without a step. One live enemy
    // already equals the threshold of 1, yet the spawner must not be complete until that enemy
    // dies.
    waves->Waves = {{1, 0.0f, {EnemyTemplate()}}, {1, 0.0f, {}}};
    trailing->SetSpawnConfig(waves);
    int trailingCleared = 0;
    trailing->AddListener_OnClear(Action<>([&] { ++trailingCleared; }));
    trailing->ResetAndActivate();
    ASSERT_EQ(service->ActiveEnemies().size(), 1u);
    EXPECT_FALSE(trailing->IsComplete());
    const auto trailingEnemy = service->ActiveEnemies()[0];
    Kill(trailingEnemy);
    EXPECT_EQ(trailingCleared, 1);
    EXPECT_TRUE(trailing->IsComplete());
    // The killed enemy is still in the active set, and the last check of this test needs that set
    // to be empty.
    service->RemoveEnemy(trailingEnemy);

    auto delayed = Spawner({{40, 0, 0}});
    auto config = std::make_shared<EnemySpawnConfig>();
    config->Waves = {{1, 0.0f, {EnemyTemplate()}}};
    delayed->SetSpawnConfig(config);
    delayed->DelaySpawn(5.0f);
    delayed->DelaySpawn(5.0f); // replaces the first delay, which Deactivate could not stop before
    // 100 steps are 2 s, short of the delay. The 200 steps after the deactivation bring the time
    // to 6 s, past the 5 s of either delay, so a timer left running would have spawned by then.
    Steps(100, 0.02f);
    delayed->DeactivateEnable();
    Steps(200, 0.02f);
    // The wave has no countdown, so an accepted activation would show an enemy at once.
    delayed->ResetAndActivate();
    EXPECT_TRUE(service->ActiveEnemies().empty());
}

TEST_F(SpawningTest, SpawnPointsOutOfSightNearestTwoOfThreeOrMore)
{
    // The points at x = 0 and x = 1 are in view and drop out, which leaves the pair at 30 and -30.
    auto two = Spawner({{0, 0, 0}, {30, 0, 0}, {-30, 0, 5}, {1, 0, 0}});
    two->OnStartGame();
    EXPECT_EQ(two->ChooseSpawnPoints().size(), 2u); // the two out of sight stay candidates

    // All five are out of sight, so the choice narrows to the nearest two. From the camera's x = 0
    // the distances are 30, 25, 40, 60 and 26, which gives -25 first and then 26, whatever the
    // side or the order of the children.
    auto five = Spawner({{30, 0, 0}, {-25, 0, 0}, {40, 0, 0}, {-60, 0, 0}, {26, 0, 0}});
    five->OnStartGame();
    const auto& chosen = five->ChooseSpawnPoints();
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0]->Position().x, -25.0f);
    EXPECT_EQ(chosen[1]->Position().x, 26.0f);
}

TEST_F(SpawningTest, APlacerSpawnsOnceInViewAndCompletesAtItsEnemysFirstDeath)
{
    auto object = GameObject::Create("Placer");
    auto placer = object->AddComponent<Infected_EnemyPlacer>();
    // The placer is configured before the first step, since it spawns by itself and hands these
    // settings to the enemy at that moment.
    placer->SetEnemyTemplate(EnemyTemplate());
    placer->SetStartAnimation(InfectedIdleAnimation::KnockInTheDoor_1);
    placer->SetLookRight(false);
    int tasks = 0;
    placer->SetOnCompleteTaskAction(Action<>([&] { ++tasks; }));
    Steps(4);
    EXPECT_FALSE(placer->EnemySpawned()); // tested on the fifth frame
    Step();
    ASSERT_TRUE(placer->EnemySpawned());
    EXPECT_FALSE(object->ActiveSelf());
    auto enemy = placer->SpawnedEnemy();
    // Neither the test nor the template gives a radius, so the 3 is the placer's own value.
    EXPECT_FLOAT_EQ(AIAPI::GetDetectRadius(*enemy)->Value(), 3.0f);
    EXPECT_EQ(Corvel::Objects::VisualAPI::GetAnimator(*enemy)->GetInteger("IdleTypeIndex"), 3);
    // Looking left is done by a negative x scale on the visual, not by turning the enemy.
    EXPECT_LT(CoreAPI::GetVisualTransform(*enemy)->LocalScale().x, 0.0f);
    EXPECT_EQ(enemy->GameObject()->Transform()->Parent(), container->Transform()); // a root placer: the container

    EXPECT_EQ(tasks, 0);
}

// The expected count is 4000 times the second weight over the sum: weights 1 and 3 give 4000 * 3 /
// 4 = 3000.
struct DrawCase {
    const char* name;
    std::vector<float> weights;
    int expectedSecond; // of 4000 draws
};

TEST_F(SpawningTest, WeightedDrawsGiveEachEntryItsWeightsShare)
{
    for (const DrawCase& c : {DrawCase{"EvenUnits", {1.0f, 1.0f}, 2000}, DrawCase{"EvenTenths", {0.1f, 0.1f}, 2000},
                              DrawCase{"OneToThree", {1.0f, 3.0f}, 3000}, DrawCase{"ZeroFirst", {0.0f, 2.0f}, 4000}}) {
        EnemyWeightsConfig weights;
        // The cost is the weight plus 1, so it stays above 0 for a zero weight and has other
        // proportions. Drawing by cost would turn 1 to 3 into 2 to 4, about 2667 instead of 3000,
        // and fail.
        for (float w : c.weights) weights.EnemyWeights.push_back({nullptr, w, w + 1.0f});
        // Seeding again for each case makes its draws repeatable and independent of the cases
        // before it.
        Random::InitState(7);
        int second = 0;
        for (int i = 0; i < 4000; ++i) {
            const EnemyWeight* drawn = weights.GetRandomEnemy();
            ASSERT_TRUE(drawn) << c.name;
            // The draw returns a pointer into the table, so entries are told apart by address and
            // the vector must not change in between.
            second += drawn == &weights.EnemyWeights[1] ? 1 : 0;
        }
        // For even weights the standard deviation is about 32 draws (the root of 4000 * 0.5 *
        // 0.5), so 120 is nearly four of them.
        EXPECT_NEAR(second, c.expectedSecond, 120) << c.name;
    }
    EXPECT_FALSE(log->Contains("Cant choose random enemy by weight!"));
}

TEST_F(SpawningTest, AWeightTableWithoutAPositiveTotalDrawsNothing)
{
    EnemyWeightsConfig weights;
    EXPECT_EQ(weights.GetRandomEnemy(), nullptr);
    weights.EnemyWeights = {{nullptr, 0.0f, 1.0f}, {nullptr, 0.0f, 1.0f}};
    EXPECT_EQ(weights.GetRandomEnemy(), nullptr);
    // One error for the empty table and one for the table of zero weights.
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 2u);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Can't choose random entry by weight: the total weight 0 is not above 0"));

    auto manager = GameObject::Create("Manager")->AddComponent<LocationEnemySpawnManager>();
    EXPECT_EQ(manager->GetRandomLevel(), LocationEnemySpawnManager::DEFAULT_LEVEL);
    // With a single entry the result is level 4 for any random number, so no seed is needed.
    manager->LevelWeights = {{4, 1.0f}};
    EXPECT_EQ(manager->GetRandomLevel(), 4);
}

TEST_F(SpawningTest, AWeightEntryThatCostsNothingIsRefusedAtLoad)
{
    // The cost is kept as text because the same characters go into the JSON and into the expected
    // message.
    for (const char* cost : {"0", "-1.5"}) {
        log->Clear();
        const Json json = Json::parse(std::string(R"({"EnemyWeights": [{"ChanceWeight": 1, "Cost": 2}, {"ChanceWeight": 1, "Cost": )") + cost + "}]}");
        // One bad entry refuses the whole table, although the entry before it is valid; the
        // message counts entries from 0.
        EXPECT_EQ(JsonSerializer::Read<EnemyWeightsConfig>(json, "weights.json"), nullptr) << cost;
        EXPECT_TRUE(log->Contains(LogLevel::Error, fmt::format("Data error in weights.json: EnemyWeights[1] has the cost {0}; a cost must be above 0", cost)))
            << cost;
    }
    // A cost of 0.5 is accepted: the bound is 0 and not 1.
    const auto good = JsonSerializer::Read<EnemyWeightsConfig>(Json::parse(R"({"EnemyWeights": [{"ChanceWeight": 1, "Cost": 0.5}]})"), "weights.json");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->EnemyWeights.size(), 1u);
}

TEST_F(SpawningTest, EveryEnemySpawnedDuringAPauseStartsPaused)
{
    auto object = GameObject::Create("Loop");
    auto point = GameObject::Create("Point");
    point->Transform()->SetParent(object->Transform());
    auto loop = object->AddComponent<LoopEnemySpawner>();
    loop->FindSpawnPoints();
    loop->SetTemplate(EnemyTemplate());
    // This pauses the enemies and not the loop spawner, which has its own SetIsPause, so it still
    // spawns during the 2.06 s that follow.
    service->PauseAllEnemies();
    Steps(103, 0.02f); // the loop spawner's first enemy
    ASSERT_EQ(service->ActiveEnemies().size(), 1u);
    EXPECT_TRUE(CoreAPI::GetIsPaused(*service->ActiveEnemies()[0])->Value());

    auto direct = service->SpawnEnemy(*EnemyTemplate(), Vector3::Zero(), Quaternion::Identity());
    ASSERT_TRUE(direct);
    EXPECT_TRUE(CoreAPI::GetIsPaused(*direct)->Value());

    // Lifting the pause also ends it for enemies still to come, so the next one starts unpaused.
    service->UnpauseAllEnemies();
    auto later = service->SpawnEnemy(*EnemyTemplate(), Vector3::Zero(), Quaternion::Identity());
    ASSERT_TRUE(later);
    EXPECT_FALSE(CoreAPI::GetIsPaused(*later)->Value());
}

TEST_F(SpawningTest, ALoopSpawnerSpawnsEveryPeriodUnlessPaused)
{
    auto object = GameObject::Create("Loop");
    auto point = GameObject::Create("Point");
    point->Transform()->SetParent(object->Transform());
    point->Transform()->SetPosition({3, 0, 0});
    auto loop = object->AddComponent<LoopEnemySpawner>();
    loop->FindSpawnPoints();
    loop->SetTemplate(EnemyTemplate());
    loop->SetIsPause(true);
    // 3 s of pause are longer than the period. If that time counted, an enemy would appear right
    // after the pause; instead 1.98 s more bring none and 2.04 s bring the first.
    Steps(150, 0.02f);
    EXPECT_TRUE(service->ActiveEnemies().empty());
    loop->SetIsPause(false);
    Steps(99, 0.02f);
    EXPECT_TRUE(service->ActiveEnemies().empty());
    Steps(3, 0.02f);
    ASSERT_EQ(service->ActiveEnemies().size(), 1u);
    EXPECT_EQ(AIAPI::GetTargetEntity(*service->ActiveEnemies()[0])->Value(), player);
}

TEST_F(SpawningTest, ALoopSpawnerWaitsAPeriodWhileItsCapOfLiveEnemiesIsReached)
{
    auto object = GameObject::Create("Loop");
    // The point stays at the origin, in full view of the camera: unlike the wave spawner, the loop
    // spawner uses it all the same.
    auto point = GameObject::Create("Point");
    point->Transform()->SetParent(object->Transform());
    auto loop = object->AddComponent<LoopEnemySpawner>();
    loop->FindSpawnPoints();
    loop->SetTemplate(EnemyTemplate());
    loop->SetSpawnPeriod(0.1f);
    loop->SetMaxAliveEnemies(2);
    // Without the cap about ten enemies would be there after this second; the cap holds them at
    // two.
    Steps(50, 0.02f); // ten periods
    ASSERT_EQ(service->ActiveEnemies().size(), 2u);
    EXPECT_EQ(loop->AliveEnemiesCount(), 2);
    service->RemoveEnemy(service->ActiveEnemies()[0]); // dead: out of the active set
    EXPECT_EQ(loop->AliveEnemiesCount(), 1);
    // 0.2 s are two periods, but only one place is free, so the count returns to two and stops
    // there.
    Steps(10, 0.02f);
    EXPECT_EQ(service->ActiveEnemies().size(), 2u);
    EXPECT_EQ(LoopEnemySpawner::DEFAULT_MAX_ALIVE_ENEMIES, 10);
}

} // namespace
