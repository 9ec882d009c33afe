/*
 * Checks how a push request becomes motion, for plain bodies, for bodies walked by a navigation
 * agent and for targets hit by shots. PushUseCases raises the push action on an entity, and the
 * behaviour attached in each test answers it by moving the rigid body. Pushable counts both ends
 * of that path, so a request that was made can be told from a push that was carried out. Timers,
 * velocities and FixedUpdate are driven by hand, which makes each change of state happen at a
 * known line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Gameplay/Player/MeleeAttack/CommonPushBehaviour.h"
#include "Game/Gameplay/Player/MeleeAttack/DamagePushBehaviour.h"
#include "Game/Gameplay/Player/MeleeAttack/IsPushingCondition.h"
#include "Game/Gameplay/Player/MeleeAttack/PushAgentBehaviour.h"
#include "Game/Gameplay/Player/MeleeAttack/PushUseCases.h"
#include "Game/Gameplay/Player/Weapon/ShootInfo.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

namespace {

using namespace Corvel::Objects;
using Engine::Vector3;
using Game::Gameplay::PushUseCases;

// A pushable body: push request and conditions, push timer (0.5 s), rigid body, collider, push event.
struct Pushable {
    explicit Pushable(Vector3 position = {}) {
        object->Transform()->SetPosition(position);
        CoreAPI::AddTransform(*entity, object->Transform());
        MeleeAPI::AddPushAction(*entity, pushAction);
        MeleeAPI::AddCanPush(*entity, canPush);
        MeleeAPI::AddPushTimer(*entity, pushTimer);
        MeleeAPI::AddPushEvent(*entity, pushEvent);
        MeleeAPI::AddIsPushing(*entity, isPushing);
        LifeAPI::AddIsDead(*entity, isDead);
        PhysicsAPI::AddRigidbody(*entity, rigidbody);
        PhysicsAPI::AddCollider(*entity, collider);
        // Records each request, including those a behaviour then refuses; pushes below counts only
        // those carried out.
        pushAction->Subscribe([this](Vector3 v) { requests.push_back(v); });
        pushEvent->Subscribe([this] { ++pushes; });
    }

    std::shared_ptr<Engine::GameObject> object = Engine::GameObject::Create("Body");
    // A plain entity that the tests drive themselves, calling Init, Enable and FixedUpdate where
    // they need them.
    std::shared_ptr<Corvel::Entities::Entity> entity = std::make_shared<Corvel::Entities::Entity>("Body");
    std::shared_ptr<Corvel::Elements::Event<Vector3>> pushAction = std::make_shared<Corvel::Elements::Event<Vector3>>();
    // Without conditions the expression is true, so a new Pushable accepts pushes until a test
    // appends a refusal.
    std::shared_ptr<Corvel::Elements::AndExpression<>> canPush = std::make_shared<Corvel::Elements::AndExpression<>>();
    std::shared_ptr<Corvel::Elements::Timer> pushTimer = std::make_shared<Corvel::Elements::Timer>(0.5f, false);
    std::shared_ptr<Corvel::Elements::Event<>> pushEvent = std::make_shared<Corvel::Elements::Event<>>();
    std::shared_ptr<Corvel::Elements::ReactiveBool> isPushing = std::make_shared<Corvel::Elements::ReactiveBool>();
    std::shared_ptr<Corvel::Elements::ReactiveBool> isDead = std::make_shared<Corvel::Elements::ReactiveBool>();
    // Members are initialised in the order they are declared, so this and the collider must stay
    // below object, which they use.
    std::shared_ptr<Engine::Physics::Rigidbody> rigidbody = object->AddComponent<Engine::Physics::Rigidbody>();
    std::shared_ptr<Engine::Physics::BoxCollider> collider = object->AddComponent<Engine::Physics::BoxCollider>();
    std::vector<Vector3> requests;
    int pushes = 0;
};

class PushTest : public EngineTesting::EngineTest {};

void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(PushTest, APlainBodyGetsTheFlattenedPushWhenItsConditionsHold) {
    Pushable body;
    body.entity->AddBehaviour(std::make_shared<Game::Gameplay::CommonPushBehaviour>());
    body.entity->Init();

    PushUseCases::PushEntity(*body.entity, {3, 2, 1});
    ASSERT_EQ(body.requests.size(), 1u);
    // The request still carries the height; it is the behaviour that flattens it, which is why the
    // velocity below has y = 0.
    ExpectVector(body.requests[0], {3, 2, 1});
    ExpectVector(body.rigidbody->Velocity(), {3, 0, 1});
    EXPECT_TRUE(body.pushTimer->IsPlaying());
    EXPECT_EQ(body.pushes, 1);

    // PushEntity checks canPush before it raises the action, so its call adds no request. The
    // direct Invoke adds one, giving 2 in all, and the behaviour refuses that one, so pushes stays
    // at 1.
    body.canPush->Append([] { return false; });
    PushUseCases::PushEntity(*body.entity, {3, 2, 1});
    body.pushAction->Invoke({3, 2, 1});  // a request from elsewhere is checked by the behaviour too
    EXPECT_EQ(body.requests.size(), 2u);
    EXPECT_EQ(body.pushes, 1);

    // An entity without a push request is left alone.
    Corvel::Entities::Entity bare("Bare");
    // Nothing to compare: the test passes if the call returns without throwing.
    PushUseCases::PushEntity(bare, {1, 0, 0});
}

TEST_F(PushTest, PushFromSourceUsesTheUnitDirectionAndZeroWhenTheyCoincide) {
    Pushable target({3, 4, 0}), source({0, 0, 0}), same({0, 0, 0});
    PushUseCases::PushEntityFromSource(*target.entity, *source.entity, 10);
    ASSERT_EQ(target.requests.size(), 1u);
    // {3, 4, 0} has length 5, so its unit direction {0.6, 0.8, 0} times 10 gives {6, 8, 0}. The
    // height is kept, since flattening is left to the behaviours.
    ExpectVector(target.requests[0], {6, 8, 0});
    PushUseCases::PushEntityFromSource(*same.entity, *source.entity, 10);
    // Coinciding positions still raise a request, with a zero vector instead of the result of a
    // division by a zero length.
    ASSERT_EQ(same.requests.size(), 1u);
    ExpectVector(same.requests[0], {0, 0, 0});
}

TEST_F(PushTest, AnAgentBodyIsPhysicalWhilePushedAndWalksAgainAtRest) {
    Pushable body;
    auto agent = body.object->AddComponent<Engine::Nav::NavMeshAgent>();
    AIAPI::AddNavMeshAgent(*body.entity, agent);
    // The walking state: the agent moves the body, and physics must not.
    body.rigidbody->SetIsKinematic(true);
    body.entity->AddBehaviour(std::make_shared<Game::Gameplay::PushAgentBehaviour>());
    body.entity->Init();
    body.entity->Enable();
    // Create returns a callable that reads the state anew at each call, so the one object serves
    // the whole test.
    const auto isPushing = Game::Gameplay::IsPushingCondition().Create(*body.entity);
    EXPECT_FALSE(body.collider->Enabled());
    EXPECT_FALSE(isPushing());

    body.pushAction->Invoke({3, 2, 1});
    EXPECT_TRUE(body.collider->Enabled());
    EXPECT_FALSE(agent->Enabled());
    // A kinematic body does not respond to forces, so the body has to become dynamic before the
    // push for the velocity below to appear.
    EXPECT_FALSE(body.rigidbody->IsKinematic());
    EXPECT_TRUE(isPushing());
    ExpectVector(body.rigidbody->Velocity(), {3, 0, 1});

    // Pushed again while pushed: pushed again, still physical.
    body.pushAction->Invoke({1, 0, 0});
    // The second push adds to the first, 3 + 1 = 4 along x, rather than replacing it.
    ExpectVector(body.rigidbody->Velocity(), {4, 0, 1});
    body.entity->FixedUpdate(0.02f);
    EXPECT_TRUE(isPushing());

    // At rest before the push time is over: still pushed. Then walking again.
    body.rigidbody->SetVelocity({0.2f, 0, 0.2f});
    body.entity->FixedUpdate(0.02f);
    EXPECT_TRUE(isPushing());
    body.pushTimer->Tick(0.5f);
    // The first tick only reaches the 0.5 s duration; this one, of zero length, lets the timer
    // complete.
    body.pushTimer->Tick(0.0f);
    body.rigidbody->SetVelocity({0.3f, 0, 0.2f});  // squared speed 0.13: not at rest
    body.entity->FixedUpdate(0.02f);
    EXPECT_TRUE(isPushing());
    // Back to 0.08. The limit for rest thus lies somewhere between 0.08 and 0.13, and both
    // conditions now hold.
    body.rigidbody->SetVelocity({0.2f, 0, 0.2f});
    body.entity->FixedUpdate(0.02f);
    EXPECT_FALSE(isPushing());
    EXPECT_FALSE(body.collider->Enabled());
    EXPECT_TRUE(body.rigidbody->IsKinematic());
    EXPECT_TRUE(agent->Enabled());

    // Killed while pushed: it stays physical.
    body.pushAction->Invoke({1, 0, 0});
    body.isDead->SetValue(true);
    body.pushTimer->Tick(1.0f);
    body.rigidbody->SetVelocity({});
    body.entity->FixedUpdate(0.02f);
    // The push ends for a dead body too, but the return to walking is skipped: it stays dynamic
    // and its agent stays off.
    EXPECT_FALSE(isPushing());
    EXPECT_FALSE(body.rigidbody->IsKinematic());
    EXPECT_FALSE(agent->Enabled());
}

TEST_F(PushTest, ShotsPushOncePerHealthThreshold) {
    Pushable body;
    auto hp = std::make_shared<Corvel::Elements::ReactiveFloat>(100.0f);
    LifeAPI::AddHitPoints(*body.entity, hp);
    LifeAPI::AddMaxHitPoints(*body.entity, std::make_shared<Corvel::Elements::ReactiveFloat>(100.0f));
    auto shotPush = std::make_shared<Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::ShootInfo>>>();
    MeleeAPI::AddPushDamageAction(*body.entity, shotPush);
    // The thresholds are fractions of the maximum, here 50 and 25 of 100 hit points; 2 is the push
    // force.
    auto behaviour = std::make_shared<Game::Gameplay::DamagePushBehaviour>(
        2.0f, std::vector<Game::Gameplay::DamagePushInfo>{{0.5f, false}, {0.25f, false}});
    body.entity->AddBehaviour(behaviour);
    body.entity->Init();

    Engine::Physics::RaycastHit hit;
    // Reversed and flattened, the normal points along +x, as does the vector given to the shot. At
    // force 2 that makes {2, 0, 0}.
    hit.normal = {-1, 0.5f, 0};
    auto shot = std::make_shared<Game::Gameplay::ShootInfo>(nullptr, body.entity, hit, Vector3(1, 0, 0));
    std::vector<int> pushedAt;
    // 60 is above both thresholds. 40 is below 50 and pushes; 30 is too, but that threshold is
    // spent. 20 is below 25 and pushes; at 10 none is left.
    for (float health : {60.0f, 40.0f, 30.0f, 20.0f, 10.0f}) {
        // The list grows over the whole loop, so each shot is judged by whether it added to it.
        const std::size_t before = body.requests.size();
        // The health is lowered before the shot is reported, so the behaviour sees the value left
        // after the hit.
        hp->SetValue(health);
        shotPush->Invoke(shot);
        if (body.requests.size() > before) pushedAt.push_back(static_cast<int>(health));
    }
    EXPECT_EQ(pushedAt, (std::vector<int>{40, 20}));
    ExpectVector(body.requests[0], {2, 0, 0});

    // A dead target is not pushed by a shot.
    Pushable dead;
    dead.isDead->SetValue(true);
    // canPush has no conditions here and would allow the push, so it is not what stops this one.
    PushUseCases::PushShootAction(Game::Gameplay::ShootInfo(nullptr, dead.entity, hit, Vector3()), 2);
    EXPECT_TRUE(dead.requests.empty());
}

} // namespace
