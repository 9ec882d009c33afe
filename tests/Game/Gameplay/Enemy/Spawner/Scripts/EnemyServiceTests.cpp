/*
 * Checks how the enemy service keeps its set of active enemies and how membership relates to the
 * life of the scene objects. Spawning adds a member, removing only takes it out, and despawning
 * takes it out at once but destroys the object later. Tests therefore read ActiveEnemies()
 * straight after a call and step frames before they ask IsAlive(). The last two tests leave the
 * direct calls and go through the installer and the death behaviours, which reach the service by
 * way of the game context.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/DeadAgentBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/DestroyAfterDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyServiceInstaller.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using Corvel::Contexts::GameContextAPI;
using Corvel::Elements::ReactiveVariable;
using Corvel::Entities::SceneEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Game::Gameplay::EnemyService;
using Game::Gameplay::EnemyServiceInstaller;

namespace {

class EnemyServiceTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        containerObject = GameObject::Create("Enemies");
        // Spawns that name no parent end up under this transform.
        service->SetContainer(containerObject->Transform());
        // The template has only a SceneEntity and installs no transform or pause values, unlike
        // the enemies that Enemy() builds.
        enemyTemplate.SetRoot(Json::parse(R"({"name": "Zombie", "tag": "Enemy",
            "components": [{"$type": "Corvel::Entities::SceneEntity"}]})"));
    }

    // A placed enemy with the pause flag and its transform, as every enemy template has them.
    std::shared_ptr<SceneEntity> Enemy(const std::string& name, const std::string& tag = "Enemy") {
        auto object = GameObject::Create(name);
        object->SetTag(tag);
        auto entity = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*entity, object->Transform());
        // Each enemy gets a flag of its own, so a test can tell which members a pause has reached.
        CoreAPI::AddIsPaused(*entity, std::make_shared<ReactiveVariable<bool>>(false));
        return entity;
    }

    // Only for entities that have the flag, because the result is dereferenced without a check.
    static bool IsPaused(const Corvel::Entities::IEntity& entity) { return CoreAPI::GetIsPaused(entity)->Value(); }

    std::shared_ptr<GameObject> containerObject;
    std::shared_ptr<EnemyService> service = std::make_shared<EnemyService>();
    ObjectTemplate enemyTemplate;
};

TEST_F(EnemyServiceTest, SpawnsATemplateWithASceneEntityUnderTheContainerOrTheGivenParent)
{
    auto enemy = service->SpawnEnemy(enemyTemplate, Vector3(1, 2, 3), Quaternion::Identity());
    ASSERT_TRUE(enemy);
    // Callers may read an enemy's values right after the spawn, but must not count on its
    // behaviours having been initialised yet.
    EXPECT_TRUE(enemy->Installed()); // values exist when the spawn returns; init comes at start
    EXPECT_FALSE(enemy->Initialized());
    EXPECT_EQ(enemy->GameObject()->Transform()->Parent(), containerObject->Transform());
    EXPECT_EQ(enemy->GameObject()->Transform()->Position(), Vector3(1, 2, 3));
    ASSERT_EQ(service->ActiveEnemies().size(), 1u);
    EXPECT_EQ(service->ActiveEnemies()[0], enemy);

    auto parent = GameObject::Create("Wave");
    // A live entity can serve as the pattern in place of a template. The parent given here takes
    // precedence over the container, and the pattern itself stays a member, which makes two.
    auto second = service->SpawnEnemy(*enemy, Vector3(5, 0, 0), Quaternion::Identity(), parent->Transform());
    ASSERT_TRUE(second);
    EXPECT_NE(second, enemy);
    EXPECT_EQ(second->GameObject()->Transform()->Parent(), parent->Transform());
    EXPECT_EQ(service->ActiveEnemies().size(), 2u);
}

TEST_F(EnemyServiceTest, ATemplateWithoutASceneEntityCreatesNothing)
{
    ObjectTemplate crate;
    crate.SetRoot(Json::parse(R"({"name": "Crate", "components": [{"$type": "Engine::Physics::BoxCollider"}]})"));
    // Every scene object has a Transform, so an equal count afterwards shows that the refused
    // template left no object behind.
    const auto before = FindObjectsOfType<Transform>(true).size();
    EXPECT_EQ(service->SpawnEnemy(crate, Vector3::Zero(), Quaternion::Identity()), nullptr);
    EXPECT_EQ(FindObjectsOfType<Transform>(true).size(), before);
    EXPECT_TRUE(service->ActiveEnemies().empty());
}

TEST_F(EnemyServiceTest, MembersAreKeptOnceWhetherGivenAsSceneEntityOrOwnedEntity)
{
    auto a = Enemy("A");
    auto b = Enemy("B");
    // The repeated a adds nothing, so three arguments give two members.
    service->AddEnemies({a, b, a});
    ASSERT_EQ(service->ActiveEnemies().size(), 2u);

    // Source() is a different object from the SceneEntity that was added, so the service has to
    // recognise both as the same enemy.
    service->RemoveEnemy(a->Source()); // the form behaviours are given
    ASSERT_EQ(service->ActiveEnemies().size(), 1u);
    EXPECT_EQ(service->ActiveEnemies()[0], b);
    EXPECT_TRUE(IsAlive(a.get())); // removing does nothing else
}

TEST_F(EnemyServiceTest, PauseRaisesFlagsWithoutNestingAndSkipsEntitiesWithoutTheFlag)
{
    auto a = Enemy("A");
    auto b = Enemy("B");
    auto noFlag = GameObject::Create("Prop")->AddComponent<SceneEntity>();
    service->AddEnemies({a, b, noFlag});

    service->PauseAllEnemies();
    // The second pause must not be counted: the single unpause below has to clear the flags.
    service->PauseAllEnemies();
    EXPECT_TRUE(service->IsPause());
    EXPECT_TRUE(IsPaused(*a));
    EXPECT_TRUE(IsPaused(*b));

    service->RemoveEnemy(b); // e.g. it died while paused
    service->UnpauseAllEnemies();
    EXPECT_FALSE(service->IsPause());
    EXPECT_FALSE(IsPaused(*a));
    // Unpausing touches current members only, so b keeps the flag it had when it was removed.
    EXPECT_TRUE(IsPaused(*b));

    service->PauseEnemy(*noFlag->Source());
    // Pausing an entity without the flag must not create one either.
    EXPECT_FALSE(CoreAPI::GetIsPaused(*noFlag));
}

TEST_F(EnemyServiceTest, DespawnLeavesTheSetAtOnceAndDestroysAfterTheDelay)
{
    auto enemy = Enemy("A");
    service->AddEnemies({enemy});
    // The call gets the bare entity, so the service must go through its transform to find the
    // SceneEntity to destroy.
    service->DespawnEnemy(*enemy->Source(), 3.0f); // through its transform
    EXPECT_TRUE(service->ActiveEnemies().empty());

    Steps(149, 0.02f); // 2.98 s
    EXPECT_TRUE(IsAlive(enemy.get()));
    // Now 151 steps of 0.02 s make 3.02 s, just past the delay. The checks at 2.98 s and 3.02 s
    // leave room for rounding around exactly 3 s.
    Steps(2, 0.02f);
    EXPECT_FALSE(IsAlive(enemy.get()));
}

TEST_F(EnemyServiceTest, AShorterLaterDespawnDestroysAtTheEndOfThatFrame)
{
    auto enemy = Enemy("A");
    service->AddEnemies({enemy});
    service->DespawnEnemy(enemy, 3.0f);
    Step();
    // The first order has already taken the enemy out of the set, yet a second one must still work
    // and bring the destruction forward.
    service->DespawnEnemy(enemy, 0.0f);
    EXPECT_TRUE(IsAlive(enemy.get())); // lives until the frame ends
    Step();
    EXPECT_FALSE(IsAlive(enemy.get()));
    Steps(200); // the first order finds nothing left to destroy
}

TEST_F(EnemyServiceTest, DespawnOfAnEntityWithoutASceneEntityOnItsTransformDoesNothing)
{
    auto enemy = Enemy("A");
    service->AddEnemies({enemy});
    // Two strays are tried: one whose transform belongs to an object without a SceneEntity, and
    // one with no transform. Neither call may disturb the real member.
    auto stray = std::make_shared<Corvel::Entities::Entity>();
    CoreAPI::AddTransform(*stray, GameObject::Create("Loose")->Transform());
    service->DespawnEnemy(*stray, 0.0f);
    service->DespawnEnemy(*std::make_shared<Corvel::Entities::Entity>(), 0.0f); // no transform at all
    Step();
    EXPECT_EQ(service->ActiveEnemies().size(), 1u);
}

TEST_F(EnemyServiceTest, RemoveAllEmptiesTheSetAndDestroysEveryMember)
{
    auto a = Enemy("A");
    auto b = Enemy("B");
    service->AddEnemies({a, b});
    service->RemoveAllEnemiesFromScene();
    EXPECT_TRUE(service->ActiveEnemies().empty());
    // The set is empty at once, but the objects go only when the frame ends, hence the step before
    // the checks.
    Step();
    EXPECT_FALSE(IsAlive(a.get()));
    EXPECT_FALSE(IsAlive(b.get()));
}

TEST_F(EnemyServiceTest, InstallerPublishesTheServiceAndRegistersThePlacedEnemiesAtInit)
{
    auto placed = Enemy("Placed");
    auto twin = Enemy("Twin");
    auto untagged = Enemy("Barrel", "Untagged");
    // Of the four placed entities only two should be registered: the barrel lacks the enemy tag
    // and this one is inactive.
    auto hidden = Enemy("Hidden");
    hidden->GameObject()->SetActive(false);

    auto installer = std::make_shared<EnemyServiceInstaller>();
    installer->SetEnemyContainer(containerObject->Transform());
    auto context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    // Install only publishes the service and container. The search for placed enemies waits for
    // Init, so they must be in the scene by then.
    installer->Install(*context);
    EXPECT_EQ(GameContextAPI::GetEnemyService(*context), installer->Service());
    EXPECT_EQ(GameContextAPI::GetEnemyContainer(*context), containerObject->Transform());

    installer->Init(*context);
    // The installer has a service of its own, so the fixture's service plays no part here.
    const auto& members = installer->Service()->ActiveEnemies();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_NE(std::find(members.begin(), members.end(), placed), members.end());
    EXPECT_NE(std::find(members.begin(), members.end(), twin), members.end());
}

TEST_F(EnemyServiceTest, DeathDespawnsThroughTheSceneServiceAndSwitchesTheAgentOff)
{
    auto context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    // The service must be in the context, and the death flag and agent on the entity, before the
    // step that initialises the behaviours.
    GameContextAPI::AddEnemyService(*context, service);
    auto enemy = Enemy("A");
    auto isDead = std::make_shared<ReactiveVariable<bool>>(false);
    LifeAPI::AddIsDead(*enemy, isDead);
    auto agent = enemy->GameObject()->AddComponent<Nav::NavMeshAgent>();
    Corvel::Objects::AIAPI::AddNavMeshAgent(*enemy, agent);
    enemy->AddBehaviour(std::make_shared<Game::Gameplay::DestroyAfterDeathBehaviour>());
    enemy->AddBehaviour(std::make_shared<Game::Gameplay::DeadAgentBehaviour>());
    service->AddEnemies({enemy});
    Step(); // started: behaviours initialised

    isDead->SetValue(true);
    // No frame has run since the flag changed: the behaviours react within SetValue itself.
    EXPECT_TRUE(service->ActiveEnemies().empty());
    EXPECT_FALSE(agent->Enabled());
    isDead->SetValue(false); // a revival turns the agent on, nothing more
    EXPECT_TRUE(agent->Enabled());

    // The revival does not call off the despawn. After 140 steps (2.8 s) the enemy still exists
    // and after 160 (3.2 s) it is gone, so the delay lies between the two.
    Steps(140, 0.02f);
    EXPECT_TRUE(IsAlive(enemy.get()));
    Steps(20, 0.02f);
    EXPECT_FALSE(IsAlive(enemy.get()));
}

} // namespace
