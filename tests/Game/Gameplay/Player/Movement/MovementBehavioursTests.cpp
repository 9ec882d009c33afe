/*
 * Runs the player's movement behaviours on a real entity and checks the numbers they leave in its
 * reactive values. The Hero struct registers those values on the entity and keeps the same
 * pointers, so a test writes an input, such as the direction or the grounded flag, and reads the
 * result from shared objects. A test adds the behaviours it needs, calls Start, and then either
 * advances time with Update and an explicit frame length or raises an event. Tests that need
 * contact also build colliders and controllers, and call SyncTransforms before the controller
 * moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/RollAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Movement/ApplyMovementBehaviour.h"
#include "Game/Gameplay/Player/Movement/EntityGroundNormalObserver.h"
#include "Game/Gameplay/Player/Movement/FollowerComponent.h"
#include "Game/Gameplay/Player/Movement/GravityBehaviour.h"
#include "Game/Gameplay/Player/Movement/GroundedCondition.h"
#include "Game/Gameplay/Player/Movement/IsGroundedBehaviour.h"
#include "Game/Gameplay/Player/Movement/IsMovingBehaviour.h"
#include "Game/Gameplay/Player/Movement/JumpBehaviour.h"
#include "Game/Gameplay/Player/Movement/MovementBehaviour.h"
#include "Game/Gameplay/Player/Movement/NotRollingCondition.h"
#include "Game/Gameplay/Player/Movement/RollBehaviour.h"
#include "Game/Gameplay/Player/Movement/RunBehaviour.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/AllocationCounter.h"
#include "Support/EngineTest.h"

using namespace Corvel::Objects;
using namespace Game::Core::Player;
using Corvel::Elements::AndExpression;
using Corvel::Elements::Event;
using Corvel::Elements::ReactiveBool;
using Corvel::Elements::ReactiveFloat;
using Vector3Var = Corvel::Elements::ReactiveVariable<Engine::Vector3>;
using Corvel::Elements::Timer;
using Corvel::Entities::Entity;
using Engine::Vector3;

namespace {

// Compares per component with a tolerance of 1e-4, since the expected values pass through sines,
// normalizing and float products that do not come out exact.
void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A hero's movement values as the hero installers add them.
struct Hero {
    // The members and the entity hold the same objects, so a SetValue in a test reaches the
    // behaviours without another lookup. Values such as the 45 degree slope limit or the
    // deceleration of 10 have no member and are reached through the CoreAPI getters.
    Hero() {
        CoreAPI::AddTransform(*entity, body->Transform());
        visual->Transform()->SetParent(body->Transform());
        CoreAPI::AddVisualTransform(*entity, visual->Transform());
        CoreAPI::AddMoveDirection(*entity, moveDirection);
        CoreAPI::AddRotateDirection(*entity, std::make_shared<Vector3Var>());
        CoreAPI::AddIsGrounded(*entity, isGrounded);
        CoreAPI::AddGroundNormal(*entity, groundNormal);
        CoreAPI::AddSlopeAngleLimit(*entity, std::make_shared<ReactiveFloat>(45.0f));
        CoreAPI::AddLateralVelocity(*entity, lateralVelocity);
        CoreAPI::AddVerticalVelocity(*entity, verticalVelocity);
        CoreAPI::AddVelocity(*entity, std::make_shared<Vector3Var>());
        CoreAPI::AddCanMove(*entity, canMove);
        CoreAPI::AddMaxSpeed(*entity, maxSpeed);
        CoreAPI::AddInitMaxSpeed(*entity, std::make_shared<ReactiveFloat>(1.0f));
        CoreAPI::AddAirAcceleration(*entity, std::make_shared<ReactiveFloat>(2.0f));
        CoreAPI::AddDeceleration(*entity, std::make_shared<ReactiveFloat>(10.0f));
        CoreAPI::AddGravityMultiplier(*entity, std::make_shared<ReactiveFloat>(1.0f));
        CoreAPI::AddJumpForce(*entity, std::make_shared<ReactiveFloat>(1.0f));
        CoreAPI::AddIsMoving(*entity, isMoving);
        CoreAPI::AddIsRunning(*entity, isRunning);
        CoreAPI::AddJumpRequest(*entity, jumpRequest);
        CoreAPI::AddJumpAction(*entity, jumpAction);
        WeaponAPI::AddIsAiming(*entity, isAiming);
        // The handler captures this, so a Hero must stay at one address while the event can fire;
        // the fixture holds it by unique_ptr and does not move the object.
        jumpAction->Subscribe([this] { ++jumps; });
    }
    // Without an argument the behaviour is default constructed; one that needs arguments, such as
    // RollBehaviour with its clip, is passed in ready made. The pointer comes back so that a test
    // can tune the behaviour later.
    template <class B>
    std::shared_ptr<B> Add(std::shared_ptr<B> behaviour = std::make_shared<B>()) {
        entity->AddBehaviour(behaviour);
        return behaviour;
    }
    // Call it once the values and behaviours of the test are on the entity: the roll test, for
    // one, expects the timer's duration to be set when this returns.
    void Start() {
        entity->Init();
        entity->Enable();
    }

    std::shared_ptr<Entity> entity = std::make_shared<Entity>("Hero");
    std::shared_ptr<Engine::GameObject> body = Engine::GameObject::Create("Hero");
    std::shared_ptr<Engine::GameObject> visual = Engine::GameObject::Create("Visual");
    std::shared_ptr<Vector3Var> moveDirection = std::make_shared<Vector3Var>();
    std::shared_ptr<ReactiveBool> isGrounded = std::make_shared<ReactiveBool>(true);
    // Up means flat ground. Together with isGrounded being true, it lets a walk or a jump work
    // with no further setup.
    std::shared_ptr<Vector3Var> groundNormal = std::make_shared<Vector3Var>(Vector3::Up());
    std::shared_ptr<Vector3Var> lateralVelocity = std::make_shared<Vector3Var>();
    std::shared_ptr<ReactiveFloat> verticalVelocity = std::make_shared<ReactiveFloat>(0.0f);
    // Has no conditions at first and so yields true; a test forbids movement by appending one that
    // returns false.
    std::shared_ptr<AndExpression<>> canMove = std::make_shared<AndExpression<>>();
    // Starts at 4 while InitMaxSpeed is 1, which keeps the two apart when RunBehaviour takes over
    // the top speed.
    std::shared_ptr<ReactiveFloat> maxSpeed = std::make_shared<ReactiveFloat>(4.0f);
    std::shared_ptr<ReactiveBool> isMoving = std::make_shared<ReactiveBool>();
    std::shared_ptr<ReactiveBool> isRunning = std::make_shared<ReactiveBool>();
    std::shared_ptr<ReactiveBool> isAiming = std::make_shared<ReactiveBool>();
    std::shared_ptr<Event<>> jumpRequest = std::make_shared<Event<>>();
    std::shared_ptr<Event<>> jumpAction = std::make_shared<Event<>>();
    int jumps = 0;
};

class MovementBehavioursTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hero = std::make_unique<Hero>(); // its objects belong to the fresh runtime
    }
    // A pointer rather than a plain member, so the Hero is built in SetUp, after the base class
    // has done its part, and not in the fixture's constructor.
    std::unique_ptr<Hero> hero;
};

} // namespace

TEST_F(MovementBehavioursTest, TheWantedDirectionBecomesTheLateralVelocity) {
    hero->Add<MovementBehaviour>();
    hero->Start();
    hero->moveDirection->SetValue(Vector3::Right());
    // On the ground the frame length does not matter: direction times maxSpeed gives 1 * 4 = 4 at
    // once, with no ramp.
    hero->entity->Update(0.02f);
    ExpectVector(hero->lateralVelocity->Value(), {4, 0, 0});
    // The z part of the input is scaled by 0.95, so 0.95 * 4 = 3.8.
    hero->moveDirection->SetValue(Vector3::Forward());
    hero->entity->Update(0.02f);
    ExpectVector(hero->lateralVelocity->Value(), {0, 0, 3.8f}); // depth is slower

    // Airborne: the direction turns at once and the speed ramps by the air acceleration.
    hero->isGrounded->SetValue(false);
    hero->lateralVelocity->SetValue(Vector3::Right());
    hero->moveDirection->SetValue(Vector3::Left());
    // The old speed of 1 grows by 2 * 0.5 s to 2, below the cap of 4, and is laid along the new
    // direction. The result is -2, not a slow turn through zero.
    hero->entity->Update(0.5f);
    ExpectVector(hero->lateralVelocity->Value(), {-2, 0, 0});

    // Movement forbidden or no input: braking.
    hero->canMove->Append([] { return false; });
    // The input is still Left, so the brake comes from the condition alone: 2 - 10 * 0.1 s leaves
    // a speed of 1 in the old direction.
    hero->entity->Update(0.1f);
    ExpectVector(hero->lateralVelocity->Value(), {-1, 0, 0});
    hero->moveDirection->SetValue(Vector3::Zero());
    // One frame takes off 10 * 0.01 s = 0.1, more than the 0.05 that is left. The speed has to
    // stop at zero and not swing round to the other side.
    hero->lateralVelocity->SetValue({0.05f, 0, 0});
    hero->entity->Update(0.01f);
    EXPECT_TRUE(hero->lateralVelocity->Value().Equals(Vector3::Zero()));
}

TEST_F(MovementBehavioursTest, SteepGroundSlidesTheHeroDownWhileBraking) {
    hero->Add<MovementBehaviour>();
    hero->Start();
    // Converts 40 degrees to radians for std::sin and std::cos. The normal leans toward +x, about
    // (0.643, 0.766, 0), so downhill is (cos, -sin, 0) and the input Left points uphill.
    const float angle = 40.0f * 0.0174532924f; // ground rising toward -x
    hero->groundNormal->SetValue({std::sin(angle), std::cos(angle), 0});
    hero->moveDirection->SetValue(Vector3::Left());
    hero->entity->Update(0.02f);
    ExpectVector(hero->lateralVelocity->Value(), {-4, 0, 0}); // walkable under the 45 degree limit

    // Now 40 degrees exceeds the limit and the same ground counts as too steep. The velocity is
    // cleared so that the -4 from walking does not enter the next sum.
    CoreAPI::GetSlopeAngleLimit(*hero->entity)->SetValue(30.0f);
    hero->lateralVelocity->SetValue(Vector3::Zero());
    hero->entity->Update(1.0f);
    // The input is ignored: down the slope at 5/s, then braked by 10/s, so nothing is left.
    ExpectVector(hero->lateralVelocity->Value(), Vector3::Zero());
    CoreAPI::GetDeceleration(*hero->entity)->SetValue(1.0f);
    // With the weaker brake part of the slide survives: 5 * 0.1 s adds 0.5 downhill, 1 * 0.1 s
    // takes off 0.1, and 0.4 remains along the slope, y part included.
    hero->entity->Update(0.1f);
    ExpectVector(hero->lateralVelocity->Value(), Vector3{std::cos(angle), -std::sin(angle), 0} * (0.5f - 0.1f));
}

TEST_F(MovementBehavioursTest, GravityLandingAndTheControllerMove) {
    auto floor = Engine::GameObject::Create("Floor")->AddComponent<Engine::Physics::BoxCollider>();
    floor->SetSize({20, 1, 20});
    // Half the box's height below the origin, which puts the floor's top face at y = 0.
    floor->Transform()->SetPosition({0, -0.5f, 0});
    auto controller = hero->body->AddComponent<Engine::Physics::CharacterController>();
    hero->body->Transform()->SetPosition({0, 1.5f, 0});
    CoreAPI::AddCharacterController(*hero->entity, controller);
    // Hands the positions just set to the physics world, so that the first Update moves the
    // controller against the floor where it now stands.
    Engine::Physics::SyncTransforms();

    // Hero starts out grounded, and gravity does not build up on the ground, so the test has to
    // put it in the air first.
    hero->isGrounded->SetValue(false);
    hero->Add<IsGroundedBehaviour>();
    hero->Add<GravityBehaviour>();
    hero->Add<ApplyMovementBehaviour>();
    hero->Start();
    hero->verticalVelocity->SetValue(-8.0f);
    hero->lateralVelocity->SetValue({1, 0, 0});
    // The fall speed becomes -8 - 9.81 * 0.1 = -8.981, and the move already uses that new speed.
    // Velocity holds the frame's displacement, not a rate: 1 * 0.1 across and -8.981 * 0.1 =
    // -0.8981 down.
    hero->entity->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->verticalVelocity->Value(), -8.0f - 0.981f);
    ExpectVector(CoreAPI::GetVelocity(*hero->entity)->Value(), {0.1f, -0.8981f, 0});
    EXPECT_NEAR(hero->body->Transform()->Position().x, 0.1f, 1e-3f);

    // The bound of 10 frames turns a hero that never lands into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 10 && !hero->isGrounded->Value(); ++i) hero->entity->Update(0.1f);
    ASSERT_TRUE(hero->isGrounded->Value()); // the controller landed on the floor
    // By the end of this frame the fall speed has given way to -1. The second frame shows that
    // gravity does not add to it while the hero stands.
    hero->entity->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->verticalVelocity->Value(), -1.0f); // pressed to the ground
    hero->entity->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->verticalVelocity->Value(), -1.0f);
}

// No Update runs in this test: the flag has to change as soon as the velocity value does, so
// IsMovingBehaviour reacts to the change itself. Motion in depth alone counts too.
TEST_F(MovementBehavioursTest, IsMovingFollowsTheLateralVelocity) {
    hero->Add<IsMovingBehaviour>();
    hero->Start();
    hero->lateralVelocity->SetValue({0, 0, 0.1f});
    EXPECT_TRUE(hero->isMoving->Value());
    hero->lateralVelocity->SetValue(Vector3::Zero());
    EXPECT_FALSE(hero->isMoving->Value());
}

TEST_F(MovementBehavioursTest, RunningAndFlyingEaseTheTopSpeedTowardTheRunSpeed) {
    auto run = hero->Add<Game::Gameplay::RunBehaviour>();
    hero->Start();
    // The current speed starts from InitMaxSpeed, which is 1, and not from the 4 in maxSpeed.
    EXPECT_FLOAT_EQ(run->CurrentSpeed(), 1.0f);
    hero->entity->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->maxSpeed->Value(), 1.0f); // walking stays at the walking speed

    hero->isGrounded->SetValue(false); // a jump drifts toward the run speed at the start rate
    // One 0.1 s frame covers 0.8 of the gap to the run speed of 2, giving 1.8, although isRunning
    // is false.
    hero->entity->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->maxSpeed->Value(), 1.0f + (2.0f - 1.0f) * 0.8f);
    hero->isGrounded->SetValue(true); // landed: back at the stop rate
    // The way down is slower: 0.2 of the gap in the same frame length, from 1.8 to 1.64.
    hero->entity->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->maxSpeed->Value(), 1.8f + (1.0f - 1.8f) * 0.2f);

    hero->isRunning->SetValue(true);
    hero->isAiming->SetValue(true);
    // Running would pull this value toward 2 at once, so an unchanged 0.5 shows that the speed is
    // left alone while aiming.
    hero->maxSpeed->SetValue(0.5f);
    hero->entity->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->maxSpeed->Value(), 0.5f); // the aim owns the speed
    hero->isAiming->SetValue(false);
    // 100 * 0.1 s would be a factor of 10 and shoot far past the target; held at 1, the speed
    // lands exactly on 3 in one frame.
    run->SetStartRunLerpSpeed(100.0f);
    run->SetRunSpeed(3.0f);
    hero->entity->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->maxSpeed->Value(), 3.0f); // the rate is held at 1
}

TEST_F(MovementBehavioursTest, JumpsOnlyFromWalkableGround) {
    hero->Add<JumpBehaviour>();
    hero->Start();
    // The request is answered inside Invoke, without an Update. The take-off speed is sqrt(2 *
    // 9.81 * 1) = 4.4294, so the JumpForce value of 1 acts as a height and not as a speed.
    hero->jumpRequest->Invoke();
    EXPECT_NEAR(hero->verticalVelocity->Value(), 4.4294f, 1e-4f);
    EXPECT_EQ(hero->jumps, 1);

    // Back to zero, so that a jump accepted in either of the next two requests would show in the
    // speed as well as in the counter.
    hero->verticalVelocity->SetValue(0.0f);
    hero->isGrounded->SetValue(false);
    hero->jumpRequest->Invoke();
    hero->isGrounded->SetValue(true);
    // This normal stands about 63 degrees from up, over the limit of 45, so being grounded is not
    // enough.
    hero->groundNormal->SetValue(Vector3{1, 0.5f, 0}.Normalized());
    hero->jumpRequest->Invoke();
    EXPECT_FLOAT_EQ(hero->verticalVelocity->Value(), 0.0f);
    EXPECT_EQ(hero->jumps, 1);

    hero->entity->Dispose();
    // Ground and slope permit a jump again, so the unchanged counter can only come from the
    // Dispose call.
    hero->groundNormal->SetValue(Vector3::Up());
    hero->jumpRequest->Invoke();
    EXPECT_EQ(hero->jumps, 1);
}

TEST_F(MovementBehavioursTest, ARollDashesAlongTheInputOrTheFacingForTheClipsLength) {
    auto animatorObject = Engine::GameObject::Create("Model");
    auto animator = animatorObject->AddComponent<Engine::Animation::Animator>();
    using Type = Engine::Animation::AnimatorControllerParameterType;
    // Declares the two parameters that the checks below read by name, Roll as a trigger and
    // IsRolling as a bool. Idle is the only state, so no roll state takes part.
    animator->SetRuntimeAnimatorController(std::make_shared<Engine::Animation::AnimatorController>(
        std::vector<Engine::Animation::AnimatorControllerParameter>{{"Roll", Type::Trigger, 0, 0, false},
                                                                    {"IsRolling", Type::Bool, 0, 0, false}},
        std::vector<Engine::Animation::AnimatorState>{
            {"Idle", std::make_shared<Engine::Animation::AnimationClip>("Idle", 1.0f, true), 1.0f}}));
    VisualAPI::AddAnimator(*hero->entity, animator);
    auto rollAction = std::make_shared<Event<>>();
    auto canRoll = std::make_shared<AndExpression<>>();
    auto isRolling = std::make_shared<ReactiveBool>();
    auto timer = std::make_shared<Timer>();
    RollAPI::AddRollAction(*hero->entity, rollAction);
    RollAPI::AddCanRoll(*hero->entity, canRoll);
    RollAPI::AddIsRolling(*hero->entity, isRolling);
    RollAPI::AddRollTimer(*hero->entity, timer);
    // The conditions are built from the entity after IsRolling and IsGrounded have been added to
    // it, and both must hold for a roll to start.
    canRoll->Append(Game::Core::NotRollingCondition().Create(*hero->entity));
    canRoll->Append(Game::Core::GroundedCondition().Create(*hero->entity));
    hero->Add(std::make_shared<Game::Core::RollBehaviour>(
        std::make_shared<Engine::Animation::AnimationClip>("Roll", 0.8f)));
    hero->Start();
    // The timer was created with no length given; the roll's clip, 0.8 s long, supplies it.
    EXPECT_FLOAT_EQ(timer->GetDuration(), 0.8f);

    // With no move direction the facing decides, and a negative x scale of the visual means left.
    // The dash then sets -3 across and 3 upward.
    hero->visual->Transform()->SetLocalScale({-1, 1, 1});
    rollAction->Invoke();
    ExpectVector(hero->lateralVelocity->Value(), {-3, 0, 0});
    EXPECT_FLOAT_EQ(hero->verticalVelocity->Value(), 3.0f);
    EXPECT_TRUE(isRolling->Value());
    EXPECT_TRUE(animator->GetBool("IsRolling"));
    EXPECT_TRUE(animator->GetBool("Roll")); // the trigger is set

    // Cleared so that a second dash would be seen in the velocity.
    hero->lateralVelocity->SetValue(Vector3::Zero());
    rollAction->Invoke(); // rolling forbids another roll here
    ExpectVector(hero->lateralVelocity->Value(), Vector3::Zero());

    for (int i = 0; i < 4; ++i) timer->Tick(0.2f);
    EXPECT_TRUE(isRolling->Value()); // at 0.8 s; the completion comes on the next tick
    timer->Tick(0.2f);
    EXPECT_FALSE(isRolling->Value());
    EXPECT_FALSE(animator->GetBool("IsRolling"));

    // The last roll has ended, so only the missing ground can refuse this one. The refusal is read
    // from the timer, which must not start.
    hero->moveDirection->SetValue(Vector3::Forward());
    hero->isGrounded->SetValue(false);
    rollAction->Invoke();
    EXPECT_FALSE(timer->IsPlaying());
    hero->isGrounded->SetValue(true);
    // Input beats facing: the visual still looks left, yet the dash goes along z, at the full 3
    // without the 0.95 that walking applies to depth.
    rollAction->Invoke();
    ExpectVector(hero->lateralVelocity->Value(), {0, 0, 3});
    EXPECT_TRUE(timer->IsPlaying());
}

TEST_F(MovementBehavioursTest, TheGroundNormalIsTheLastContactAndTheFollowerTracksItsPoint) {
    auto ramp = Engine::GameObject::Create("Ramp")->AddComponent<Engine::Physics::BoxCollider>();
    ramp->SetSize({20, 1, 20});
    ramp->Transform()->SetPosition({0, -0.5f, 0});
    ramp->Transform()->SetRotation(Engine::Quaternion::Euler(0, 0, 20));
    // The observer is given a SceneEntity, which lives on a game object, so the fixture's hero, a
    // plain Entity, is not used here.
    auto sceneEntity = Engine::GameObject::Create("Hero")->AddComponent<Corvel::Entities::SceneEntity>();
    auto controller = sceneEntity->GameObject()->AddComponent<Engine::Physics::CharacterController>();
    sceneEntity->Transform()->SetPosition({0, 1.2f, 0});
    CoreAPI::AddCharacterController(*sceneEntity, controller);
    auto normal = std::make_shared<Vector3Var>();
    CoreAPI::AddGroundNormal(*sceneEntity, normal);
    auto observer = Engine::GameObject::Create("Observer")->AddComponent<EntityGroundNormalObserver>();
    observer->SetEntity(sceneEntity);
    Step();
    Engine::Physics::SyncTransforms();
    // Pushes the controller down into the ramp. The contact has to report the tilted normal, about
    // (-0.342, 0.940, 0), and not straight up.
    controller->Move({0, -1, 0});
    ExpectVector(normal->Value(), Engine::Quaternion::Euler(0, 0, 20) * Vector3::Up());

    auto point = Engine::GameObject::Create("Point");
    auto follower = Engine::GameObject::Create("Follower")->AddComponent<FollowerComponent>();
    follower->SetFollowPoint(point->Transform());
    // The point moves after it was assigned, so the follower must read it during the step and
    // cannot rely on a position copied earlier.
    point->Transform()->SetPosition({3, 2, 1});
    Step();
    ExpectVector(follower->Transform()->Position(), {3, 2, 1});
}

TEST_F(MovementBehavioursTest, AMovingFrameAllocatesNothing) {
    auto floor = Engine::GameObject::Create("Floor")->AddComponent<Engine::Physics::BoxCollider>();
    // The whole run lasts 150 * 0.02 = 3 s, so on 200 units of floor the hero stays far from the
    // edges.
    floor->SetSize({200, 1, 200});
    floor->Transform()->SetPosition({0, -0.5f, 0});
    auto controller = hero->body->AddComponent<Engine::Physics::CharacterController>();
    hero->body->Transform()->SetPosition({0, 1.0f, 0});
    CoreAPI::AddCharacterController(*hero->entity, controller);
    Engine::Physics::SyncTransforms();
    hero->Add<IsGroundedBehaviour>();
    hero->Add<MovementBehaviour>();
    hero->Add<Game::Gameplay::RunBehaviour>();
    hero->Add<GravityBehaviour>();
    hero->Add<ApplyMovementBehaviour>();
    hero->Add<IsMovingBehaviour>();
    hero->Add<JumpBehaviour>();
    hero->Start();
    // Mixes the paths so that the behaviours have work: the direction flips every 10 frames, the
    // run flag is on in every seventh, and a jump is requested in every fifteenth.
    auto frame = [&](int i) {
        hero->moveDirection->SetValue(i % 20 < 10 ? Vector3::Right() : Vector3::Left());
        hero->isRunning->SetValue(i % 7 == 0);
        if (i % 15 == 0) hero->jumpRequest->Invoke();
        hero->entity->Update(0.02f);
    };
    // These frames already include both directions, running and four jump requests (0, 15, 30 and
    // 45), so those paths have run before counting starts.
    for (int i = 0; i < 50; ++i) frame(i); // warm up: buffers grow once
    // A running total, so only the difference over the next 100 frames is compared with zero.
    long before = TestSupport::AllocationCounter::Total();
    for (int i = 50; i < 150; ++i) frame(i);
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    // Guards the test itself: had no request led to a jump, the zero above would say nothing about
    // that path.
    EXPECT_GT(hero->jumps, 0);
}
