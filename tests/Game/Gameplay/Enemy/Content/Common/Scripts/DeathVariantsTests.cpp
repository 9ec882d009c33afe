/*
 * Exercises enemy death variants, a pooled acid ball, idle sounds, blood effects and a collider
 * action, by raising flags or invoking events on an entity and reading what happened to the engine
 * objects. The first fixture puts one enemy on a floor and gives it reactive flags that the test
 * also holds, so a test reads back what a behaviour wrote. Behaviours are in place and one Step
 * has run before a flag or event changes. A step lasts 0.02 s, so step counts stand for the
 * durations under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/AudioAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/Enemy/Content/Common/Audio/IdleAudioBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/Debug_JumpDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/Debug_JumpPushBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/Debug_NotJumpDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/GripDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/JumpDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/SkyJumpDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/DeactivateColliderAction.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/TakeDamageVfxBehaviour.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"

using namespace Engine;
using namespace Corvel::Objects;
using namespace EnemyTesting;
using Corvel::Entities::SceneEntity;

namespace {

// Googletest builds a new fixture for each test, so the flags start false and the scene starts
// from SetUp again. A test must set up its own situation before it raises dead.
class DeathVariantsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Layers::SetName(0, "Default");
        // A centre at y -0.5 and a height of 1 put the top face at y 0. The floor reaches 10 m
        // from the origin, so x = 40 in a later test has nothing below it.
        EngineTesting::NavBox("floor", {0, -0.5f, 0}, {20, 1, 20});
        // The surface comes after the floor it has to cover and before the agent that stands on
        // it.
        EngineTesting::NavSurface();
        GameObject::Create("RoutineHost")->AddComponent<Game::Core::RoutineHost>();
        object = GameObject::Create("Enemy");
        object->Transform()->SetPosition({0, 0, 0});
        agent = object->AddComponent<Nav::NavMeshAgent>();
        enemy = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*enemy, object->Transform());
        AIAPI::AddNavMeshAgent(*enemy, agent);
        // The entity receives the fixture's own variables, not new ones. Setting dead in a test is
        // what the behaviours see, and their writes to grounded or jumping show up in the
        // assertions.
        LifeAPI::AddIsDead(*enemy, dead);
        CoreAPI::AddIsGrounded(*enemy, grounded);
        GripAPI::AddIsGrip(*enemy, grip);
        JumpAPI::AddIsJumping(*enemy, jumping);
        JumpAPI::AddIsFlying(*enemy, flying);
    }

    // In the air as a jump routine leaves the body: the agent off, its next position the body's.
    void Jump(Vector3 position) {
        // The agent goes off before the body is moved, so it is not in charge of the transform
        // when the new position is set.
        agent->SetEnabled(false);
        object->Transform()->SetPosition(position);
        agent->SetNextPosition(position);
    }

    std::shared_ptr<GameObject> object;
    std::shared_ptr<Nav::NavMeshAgent> agent;
    std::shared_ptr<SceneEntity> enemy;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<bool>> dead = Var(false), grounded = Var(false), grip = Var(false),
                                                              jumping = Var(false), flying = Var(false);
};

TEST_F(DeathVariantsTest, AGrippingEnemySlidesDownAtAQuarterSecondPerMetre)
{
    enemy->AddBehaviour(std::make_shared<Game::Gameplay::GripDeathBehaviour>());
    Step();
    // The floor is at y 0, so this height is also the 3 m slide distance: 3 m at 0.25 s per metre
    // gives 0.75 s.
    object->Transform()->SetPosition({0, 3, 0});
    // Grip has to be up before dead, because the variant is chosen when dead changes. The two
    // checks below run without a step between, so grip is dropped and the agent disabled within
    // that same call.
    grip->SetValue(true);
    dead->SetValue(true);
    EXPECT_FALSE(grip->Value());
    EXPECT_FALSE(agent->Enabled());
    Steps(30); // 0.6 s of the 0.75 s slide (3 m), not the 2.25 s the squared distance took
    EXPECT_FALSE(grounded->Value());
    // After 0.6 s, 0.8 of the slide is done: 3 - 3 * 0.8 = 0.6 m. The body moves 0.08 m a step, so
    // the tolerance allows for nearly two steps of difference.
    EXPECT_NEAR(object->Transform()->Position().y, 3.0f - 3.0f * 0.6f / 0.75f, 0.15f);
    // 40 steps make 0.8 s, just past the end of the slide, when the enemy counts as grounded and
    // its agent is back on.
    Steps(10);
    EXPECT_TRUE(grounded->Value());
    EXPECT_TRUE(agent->Enabled());
    EXPECT_EQ(log->Messages().back(), "Death jump completed");
}

TEST_F(DeathVariantsTest, OnlyTheirOwnSituationStartsAVariant)
{
    enemy->AddBehaviour(std::make_shared<Game::Gameplay::GripDeathBehaviour>());
    enemy->AddBehaviour(std::make_shared<Game::Gameplay::JumpDeathBehaviour>());
    enemy->AddBehaviour(std::make_shared<Game::Gameplay::SkyJumpDeathBehaviour>());
    // With a last jump position present, its absence cannot be the reason why no variant starts.
    JumpAPI::AddLastJumpPosition(*enemy, Var(Vector3(1, 0, 0)));
    Step();
    dead->SetValue(true); // neither gripping nor jumping
    EXPECT_TRUE(agent->Enabled());
    // These variants write to the log when they abort a jump or complete a death, so an empty log
    // backs up the agent check.
    EXPECT_TRUE(log->Messages().empty());
}

TEST_F(DeathVariantsTest, AJumpDeathWithNoGroundAndNoLastJumpFallsInPlaceAndEndsByItsTimeOut)
{
    // No last jump position is added to the entity here, so the behaviour has neither ground below
    // nor a remembered point to aim for.
    enemy->AddBehaviour(std::make_shared<Game::Gameplay::JumpDeathBehaviour>());
    Step();
    Jump({40, 5, 0}); // over nothing
    jumping->SetValue(true);
    dead->SetValue(true);
    EXPECT_FALSE(agent->Enabled());
    // 2.8 s, still inside the time-out, so the jump flag must be up and the body must still be
    // falling.
    Steps(140);
    EXPECT_TRUE(jumping->Value());
    EXPECT_LT(object->Transform()->Position().y, 0.0f); // falling, towards no zero point
    EXPECT_NEAR(object->Transform()->Position().x, 40.0f, 1e-3f);
    Steps(20); // past the 3 s time-out
    // Now 160 steps, or 3.2 s, have passed. The time-out ends the fall as a landing would: jumping
    // drops, grounded rises and the agent returns, although there is no floor at x = 40.
    EXPECT_FALSE(jumping->Value());
    EXPECT_TRUE(grounded->Value());
    EXPECT_TRUE(agent->Enabled());
}

TEST_F(DeathVariantsTest, ASkyJumpDeathStopsFlyingAndFallsBackToWhereTheJumpStarted)
{
    enemy->AddBehaviour(std::make_shared<Game::Gameplay::SkyJumpDeathBehaviour>());
    // The point lies straight below the position given to Jump, so the fall back is 2 m down with
    // no sideways part.
    JumpAPI::AddLastJumpPosition(*enemy, Var(Vector3(2, 0, 0)));
    agent->SetStoppingDistance(0.5f);
    Step();
    Jump({2, 2, 0});
    jumping->SetValue(true);
    flying->SetValue(true);
    dead->SetValue(true);
    // No step has run since dead was set, so the abort and the drop of the flying flag belong to
    // the death notification itself. The fall then takes the steps that follow.
    EXPECT_EQ(log->Messages().back(), "On abort");
    EXPECT_FALSE(flying->Value());
    Steps(60);
    EXPECT_EQ(log->Messages().back(), "Death jump completed");
    // The tolerance is tighter than the 0.5 m stopping distance, so a body left hanging that far
    // above the floor would fail.
    EXPECT_NEAR(object->Transform()->Position().y, 0.0f, 0.25f);
}

TEST_F(DeathVariantsTest, DebugBehavioursKillOrPushHalfASecondAfterTheJumpFlagChanges)
{
    auto push = std::make_shared<Corvel::Elements::Event<Vector3>>();
    std::vector<Vector3> pushes;
    push->Subscribe(Action<Vector3>([&](Vector3 v) { pushes.push_back(v); }));
    MeleeAPI::AddPushAction(*enemy, push);
    // The force is the only value read from the data; 3 must come out as a push of (3, 0, 0).
    enemy->AddBehaviour(JsonSerializer::Read<Game::Gameplay::Debug_JumpPushBehaviour>(Json::parse(R"({"force": 3})"), "d.json"));
    enemy->AddBehaviour(std::make_shared<Game::Gameplay::Debug_NotJumpDeathBehaviour>());
    Step();
    jumping->SetValue(true);
    // 24 steps are 0.48 s and two more make 0.52 s, so the two checks stand on either side of the
    // half-second delay.
    Steps(24);
    EXPECT_TRUE(pushes.empty());
    Steps(2);
    // An assertion that ends the test, because the next line indexes the first element.
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0], Vector3(3, 0, 0));
    EXPECT_EQ(log->Messages().back(), "Push");
    // The falling edge is the cue for the other behaviour: 26 steps, or 0.52 s, later it has set
    // dead.
    jumping->SetValue(false);
    Steps(26);
    EXPECT_TRUE(dead->Value());
    EXPECT_EQ(log->Messages().back(), "Dead");
}

// Has no scene of its own: the tests below share only the engine set-up and create the objects
// they need.
class EffectsTest : public EngineTesting::EngineTest {};

TEST_F(EffectsTest, AnAcidBallStopsEmittingAndGoesBackToThePoolOnceAfterItsLongestLifetime)
{
    auto ball = std::make_shared<ObjectTemplate>();
    // Each $ref resolves to the object with the same $id, even when that object comes later in the
    // data: the installer is named before it is defined, and the two particle systems sit in
    // children that follow. The root entity thus gets the body and both systems without any lookup
    // by name.
    ball->SetRoot(Json::parse(R"({"name": "AcidBall", "transform": {"$id": "root"},
        "components": [
            {"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "installer"}]},
            {"$type": "Engine::Physics::Rigidbody", "$id": "body"},
            {"$type": "Corvel::Entities::SceneEntityInstaller", "$id": "installer",
             "installers": [
                {"$type": "Game::Gameplay::Transform_Installer", "id": 1, "value": {"$ref": "root"}},
                {"$type": "Corvel::Extensions::Event_EntityInstaller", "id": 53},
                {"$type": "Corvel::Entities::ValueEntityInstaller", "key": 113, "value": {"$ref": "body"}}],
             "logics": [{"$type": "Game::Gameplay::AcidProjectileVfxBehaviour", "particles": [{"$ref": "short"}, {"$ref": "long"}]}]}],
        "children": [
            {"name": "Short", "components": [{"$type": "Engine::Rendering::ParticleSystem", "$id": "short", "startLifetime": 0.8, "loop": true}]},
            {"name": "Long", "components": [{"$type": "Engine::Rendering::ParticleSystem", "$id": "long", "startLifetime": 1.5, "loop": true}]}]})"));
    auto object = Pool::Spawn(ball, {0, 2, 0}, Quaternion::Identity());
    ASSERT_TRUE(object);
    Step();
    auto entity = object->GetComponent<SceneEntity>();
    auto body = object->GetComponent<Physics::Rigidbody>();
    body->SetVelocity({3, 0, 0});
    auto systems = object->GetComponentsInChildren<Rendering::ParticleSystem>();
    ASSERT_EQ(systems.size(), 2u);
    // Both systems are running before the death, so the emission checks below can only pass if the
    // death stopped them.
    for (auto& system : systems) system->Play();
    LifeAPI::GetDeathAction(*entity)->Invoke();
    // The ball freezes where it died: the velocity of 3 is cleared and the body turns kinematic,
    // so gravity does not carry it on while the last particles fade.
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    for (auto& system : systems) {
        EXPECT_FALSE(system->IsEmitting());
        EXPECT_FALSE(system->Loop());
    }
    auto* pool = Runtime::GetService<ObjectPool>().get();
    // This is past the short lifetime of 0.8 s but before the long one of 1.5 s, so the ball must
    // still be out. Ten more steps bring it to 1.6 s and it is parked.
    Steps(70); // 1.4 s
    EXPECT_EQ(pool->ParkedCount(ball.get()), 0);
    Steps(10);
    EXPECT_EQ(pool->ParkedCount(ball.get()), 1);
    EXPECT_FALSE(object->ActiveSelf());
    // Looping was switched off by the death and must be back on, because the parked instance is
    // used again by a later spawn.
    for (auto& system : systems) EXPECT_TRUE(system->Loop());
    // Another second passes to show that the same ball is not returned a second time.
    Steps(50);
    EXPECT_EQ(pool->ParkedCount(ball.get()), 1);
}

TEST_F(EffectsTest, IdleSoundsComeEveryFiveToTenSecondsUntilDeath)
{
    AudioScene audio;
    auto entity = GameObject::Create("Infected")->AddComponent<SceneEntity>();
    auto timer = std::make_shared<Corvel::Elements::Timer>();
    // The test keeps the timer too and advances it by hand below, which makes long waits cheap.
    AudioAPI::AddAudioTimer(*entity, timer);
    auto death = std::make_shared<Corvel::Elements::Event<>>();
    LifeAPI::AddDeathEvent(*entity, death);
    entity->AddBehaviour(JsonSerializer::Read<Game::Gameplay::IdleAudioBehaviour>(
        Json::parse(R"({"listConfig": {"AudioClips": [{"name": "groan"}]}})"), "idle.json"));
    // A fixed seed makes the random waits the same on each run.
    Random::InitState(9);
    Step();
    EXPECT_GE(timer->GetDuration(), 5.0f);
    EXPECT_LE(timer->GetDuration(), 10.0f);
    EXPECT_TRUE(timer->IsPlaying());
    // The bound is 1500 ticks, or 30 s, enough for three waits of at most 10 s. The loop leaves as
    // soon as the third sound has played.
    for (int i = 0; i < 30 * 50 && AudioScene::Played().size() < 3; ++i) timer->Tick(0.02f);
    EXPECT_EQ(AudioScene::Played(), (std::vector<std::string>{"groan", "groan", "groan"}));
    death->Invoke();
    EXPECT_FALSE(timer->IsPlaying());
    // 20 s is twice the longest wait, so a timer that survived the death would have played again.
    for (int i = 0; i < 20 * 50; ++i) timer->Tick(0.02f);
    EXPECT_EQ(AudioScene::Played().size(), 3u);
}

TEST_F(EffectsTest, BloodOnEveryHitOnlyWithATemplateAndTheColliderAction)
{
    auto blood = std::make_shared<ObjectTemplate>();
    blood->SetRoot(Json::parse(R"({"name": "Blood", "components": [{"$type": "Engine::Rendering::ParticleSystem"}]})"));
    auto point = GameObject::Create("BloodPoint");
    point->Transform()->SetPosition({1, 2, 0});
    DamageTaker bare("Bare"), bleeding("Bleeding");
    // This one has the behaviour but neither template nor spawn point, and a hit must then spawn
    // nothing.
    bare.entity->AddBehaviour(std::make_shared<Game::Gameplay::TakeDamageVfxBehaviour>());
    auto vfx = std::make_shared<Game::Gameplay::TakeDamageVfxBehaviour>();
    vfx->SetBloodSpawnPoint(point->Transform());
    vfx->SetBloodParticleTemplate(blood);
    bleeding.entity->AddBehaviour(vfx);
    Step();
    const auto hit = std::make_shared<Game::Gameplay::DamageData>(1.0f, Game::Gameplay::DamageSource::Player,
                                                                  Game::Gameplay::DamageType::Default);
    LifeAPI::GetTakeDamageAction(*bare.entity)->Invoke(hit);
    EXPECT_EQ(Runtime::GetService<ObjectPool>()->MadeCount(blood.get()), 0);
    LifeAPI::GetTakeDamageAction(*bleeding.entity)->Invoke(hit);
    LifeAPI::GetTakeDamageAction(*bleeding.entity)->Invoke(hit);
    // One instance per hit: no step runs between the two, so the second cannot reuse the first.
    EXPECT_EQ(Runtime::GetService<ObjectPool>()->MadeCount(blood.get()), 2);

    auto box = bare.entity->GameObject()->AddComponent<Physics::BoxCollider>();
    Game::Gameplay::DeactivateColliderAction deactivate;
    deactivate.SetCollider(box);
    // Create only builds the action. The collider stays enabled until the action is called.
    auto action = deactivate.Create(*bare.entity);
    EXPECT_TRUE(box->Enabled());
    action();
    EXPECT_FALSE(box->Enabled());
}

} // namespace
