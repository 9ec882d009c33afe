/*
 * Runs the behaviours that turn an enemy's movement, target and state flags into facing, agent
 * commands and animator parameters. The fixture builds an enemy with a nav agent, a child
 * transform for the visual and an animator, and keeps the reactive variables it registers on the
 * entity. Tests write those variables or move the agent, then read the visual's scale and the
 * animator. Facing is the sign of the visual's x scale: 1 is right and -1 is left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/EngineObject.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/RotationAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/AgentLateralVelocityBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/AgentLinkMoverInstaller.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/EnemyRotationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/ImpVisualInstaller.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/IsGripAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/IsJumpingAgentOffLinkBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/MovementAgentBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/MovementAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/PushAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/StunningAnimationBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Visual/Scripts/TargetRotationBehaviour.h"
#include "Game/Utils/NavMesh/AgentLinkMover.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"
#include "Support/ReactiveVar.h"

using namespace Engine;
using namespace Game::Gameplay;
using namespace Corvel::Objects;
using Corvel::Elements::ReactiveVariable;
using Corvel::Entities::IEntity;
using Animation::AnimatorControllerParameterType;

namespace {

using EngineTesting::Var;

class VisualBehavioursTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EngineTesting::NavLevel(false);
        EngineTesting::NavSurface();
        agent = EngineTesting::NavAgent({0, 0, 0});
        // The steady speed that the movement test later expects in moveSpeed.
        agent->SetSpeed(2.0f);
        auto object = agent->GameObject();
        enemy = object->AddComponent<Corvel::Entities::SceneEntity>();
        visual = GameObject::Create("Visual")->Transform();
        visual->SetParent(object->Transform());
        // Three different values, so a check can tell an axis that was left alone from one that
        // was reset.
        visual->SetLocalScale({1, 2, 3});
        animator = object->AddComponent<Animation::Animator>();
        // The parameters the tests read back must be declared here under the same names and with
        // fitting types. The single state has no clip and serves the stun test, which plays it by
        // name.
        animator->SetRuntimeAnimatorController(std::make_shared<Animation::AnimatorController>(
            std::vector<Animation::AnimatorControllerParameter>{
                {"IsMoving", AnimatorControllerParameterType::Bool},
                {"MoveSpeed", AnimatorControllerParameterType::Float},
                {"IsJumping", AnimatorControllerParameterType::Bool},
                {"IsGrip", AnimatorControllerParameterType::Bool},
                {"PushedBack", AnimatorControllerParameterType::Trigger},
                {"IsStunning", AnimatorControllerParameterType::Bool},
                {"StunningVariantIndex", AnimatorControllerParameterType::Int}},
            std::vector<Animation::AnimatorState>{{"Idle", nullptr}}));
        CoreAPI::AddTransform(*enemy, object->Transform());
        CoreAPI::AddVisualTransform(*enemy, visual);
        // From here on the entity works with the fixture's own variables, so tests can both drive
        // and observe the behaviours through them.
        CoreAPI::AddLateralVelocity(*enemy, velocity);
        CoreAPI::AddMoveSpeed(*enemy, moveSpeed);
        AIAPI::AddNavMeshAgent(*enemy, agent);
        AIAPI::AddTargetEntity(*enemy, target);
        RotationAPI::AddCanRotate(*enemy, canRotate);
        VisualAPI::AddAnimator(*enemy, animator);
    }

    // The transform is registered on the hero as well, since a behaviour that faces a target needs
    // the position of an entity, not of a game object.
    std::shared_ptr<Corvel::Entities::SceneEntity> Hero(Vector3 position) {
        auto hero = GameObject::Create("Hero")->AddComponent<Corvel::Entities::SceneEntity>();
        hero->Transform()->SetPosition(position);
        CoreAPI::AddTransform(*hero, hero->Transform());
        return hero;
    }

    std::shared_ptr<Nav::NavMeshAgent> agent;
    std::shared_ptr<Corvel::Entities::SceneEntity> enemy;
    std::shared_ptr<Transform> visual;
    std::shared_ptr<Animation::Animator> animator;
    std::shared_ptr<ReactiveVariable<Vector3>> velocity = Var(Vector3::Zero());
    std::shared_ptr<ReactiveVariable<float>> moveSpeed = Var(0.0f);
    // Null stands for no target, the state in which each test begins.
    std::shared_ptr<ReactiveVariable<std::shared_ptr<IEntity>>> target = Var<std::shared_ptr<IEntity>>(nullptr);
    // With no members the expression allows rotation; a test forbids it by appending a member that
    // returns false.
    std::shared_ptr<Corvel::Elements::AndExpression<>> canRotate = std::make_shared<Corvel::Elements::AndExpression<>>();
};

TEST_F(VisualBehavioursTest, AMovingEnemyReportsItsSpeedAndFacesWhereItGoes)
{
    enemy->AddBehaviour(std::make_shared<AgentLateralVelocityBehaviour>());
    enemy->AddBehaviour(std::make_shared<MovementAnimationBehaviour>());
    enemy->AddBehaviour(std::make_shared<TargetRotationBehaviour>());
    // The target stands on the right while the destination is on the left, so the facing check
    // shows which of the two wins.
    target->SetValue(Hero({5, 0, 0}));
    agent->SetDestination({-8, 0, 0});
    Steps(30);

    ASSERT_LT(velocity->Value().x, 0.0f);
    // The scalar speed has to agree with the vector it comes from. After 0.6 s the agent has also
    // reached its set speed of 2.
    EXPECT_NEAR(moveSpeed->Value(), velocity->Value().Magnitude(), 1e-5f);
    EXPECT_NEAR(moveSpeed->Value(), 2.0f, 0.05f);
    EXPECT_TRUE(animator->GetBool("IsMoving"));
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), moveSpeed->Value());
    // Along the movement, although the target stands to the right; y and z are reset.
    EXPECT_EQ(visual->LocalScale(), Vector3(-1, 1, 1));

    // No step follows, so the animator reacts to the change of the variable and does not wait for
    // an update.
    moveSpeed->SetValue(0.0f);
    EXPECT_FALSE(animator->GetBool("IsMoving"));
}

TEST_F(VisualBehavioursTest, AStandingEnemyFacesItsTargetKeepingTheOtherAxes)
{
    struct Case {
        bool byVelocity; // TargetRotationBehaviour, else EnemyRotationBehaviour
        float targetX;
        float expectedX;
    };
    // Nothing writes the velocity here, so it stays zero and TargetRotationBehaviour has to turn
    // to the target as EnemyRotationBehaviour does. Starting from -1, a target at 5 flips x to 1,
    // one at -5 keeps -1, and one at 0 is level with the enemy and also keeps -1.
    for (const Case& c : {Case{false, 5, 1}, Case{false, -5, -1}, Case{false, 0, -1}, Case{true, 5, 1},
                          Case{true, -5, -1}}) {
        SCOPED_TRACE(std::to_string(c.byVelocity) + " " + std::to_string(c.targetX));
        visual->SetLocalScale({-1, 2, 3}); // level with the target: unchanged
        std::shared_ptr<Corvel::Entities::IEntityBehaviour> behaviour;
        if (c.byVelocity) behaviour = std::make_shared<TargetRotationBehaviour>();
        else behaviour = std::make_shared<EnemyRotationBehaviour>();
        target->SetValue(Hero({c.targetX, 0, 0}));
        enemy->AddBehaviour(behaviour);
        Step();
        // y and z stay at 2 and 3, whereas facing along a movement sets them to 1.
        EXPECT_EQ(visual->LocalScale(), Vector3(c.expectedX, 2, 3));
        // Removed so that the next case is decided by its own behaviour alone.
        enemy->DelBehaviour(behaviour);
    }
}

TEST_F(VisualBehavioursTest, FacingStaysWithoutPermissionOrALiveTarget)
{
    enemy->AddBehaviour(std::make_shared<EnemyRotationBehaviour>());
    enemy->AddBehaviour(std::make_shared<TargetRotationBehaviour>());
    // Facing left while the later target and velocity are both to the right, so a wrong turn would
    // show as a change of sign.
    visual->SetLocalScale({-1, 2, 3});
    Step(); // no target
    EXPECT_EQ(visual->LocalScale(), Vector3(-1, 2, 3));

    auto hero = Hero({5, 0, 0});
    target->SetValue(hero);
    velocity->SetValue({3, 0, 0});
    // Kept under a name because Remove needs the same member that was appended.
    const Corvel::Elements::AndExpression<>::Member forbid([] { return false; });
    canRotate->Append(forbid);
    Steps(3);
    EXPECT_EQ(visual->LocalScale(), Vector3(-1, 2, 3));

    // With permission restored and the velocity still to the right, only the missing target is
    // left to hold the facing.
    canRotate->Remove(forbid);
    // The object is destroyed at once while the variable still points to the entity, so the
    // behaviours meet a target that is not null but is gone.
    DestroyImmediate(hero->GameObject());
    Step(); // the target's object is gone
    EXPECT_EQ(visual->LocalScale(), Vector3(-1, 2, 3));
}

TEST_F(VisualBehavioursTest, ClearingTheTargetStopsTheAgentWhereItStands)
{
    auto behaviour = std::make_shared<MovementAgentBehaviour>();
    enemy->AddBehaviour(behaviour);
    target->SetValue(Hero({5, 0, 0}));
    agent->SetDestination({-8, 0, 0});
    Steps(20);
    // This behaviour also publishes the speed of the agent, so moveSpeed must follow the agent's
    // velocity.
    EXPECT_NEAR(moveSpeed->Value(), agent->Velocity().Magnitude(), 1e-5f);
    EXPECT_GT(moveSpeed->Value(), 0.0f);

    const Vector3 here = enemy->Transform()->Position();
    target->SetValue(nullptr);
    // Checked without a step: clearing the target moves the destination to the enemy's position in
    // the same call. Height is left out of the comparison.
    EXPECT_EQ(agent->Destination().x, here.x);
    EXPECT_EQ(agent->Destination().z, here.z);

    // A new target leaves the destination alone, and after dispose nothing listens.
    agent->SetDestination({-8, 0, 0});
    target->SetValue(Hero({5, 0, 0}));
    EXPECT_EQ(agent->Destination().x, -8.0f);
    enemy->DelBehaviour(behaviour);
    target->SetValue(nullptr);
    // Before the removal, the same null target would have pulled the destination back to the
    // enemy.
    EXPECT_EQ(agent->Destination().x, -8.0f);
}

TEST_F(VisualBehavioursTest, FlagsAndPushesReachTheAnimator)
{
    auto jumping = Var(false), grip = Var(false);
    auto push = std::make_shared<Corvel::Elements::Event<>>();
    // The flags and the event go onto the entity before the installer and the behaviours that look
    // them up.
    JumpAPI::AddIsJumping(*enemy, jumping);
    GripAPI::AddIsGrip(*enemy, grip);
    MeleeAPI::AddPushEvent(*enemy, push);
    // The jump flag reaches the animator through what this installs; the grip and push behaviours
    // are added separately below.
    ImpVisualInstaller().Install(*enemy);
    enemy->AddBehaviour(std::make_shared<IsGripAnimationBehaviour>());
    auto pushBehaviour = std::make_shared<PushAnimationBehaviour>();
    enemy->AddBehaviour(pushBehaviour);
    Step();

    jumping->SetValue(true);
    grip->SetValue(true);
    push->Invoke();
    EXPECT_TRUE(animator->GetBool("IsJumping"));
    EXPECT_TRUE(animator->GetBool("IsGrip"));
    EXPECT_TRUE(animator->GetBool("PushedBack"));
    jumping->SetValue(false);
    grip->SetValue(false);
    EXPECT_FALSE(animator->GetBool("IsJumping"));
    EXPECT_FALSE(animator->GetBool("IsGrip"));

    // The trigger stays set until it is reset, so without this line the last check would see the
    // earlier push.
    animator->ResetTrigger("PushedBack");
    enemy->DelBehaviour(pushBehaviour);
    push->Invoke();
    EXPECT_FALSE(animator->GetBool("PushedBack"));
}

TEST_F(VisualBehavioursTest, AStunPicksAVariantAndReplaysTheStateHalfASecondLater)
{
    Time::SetFixedDeltaTime(0.0f);
    auto stunning = Var(false);
    CoreAPI::AddIsStunning(*enemy, stunning);
    enemy->AddBehaviour(std::make_shared<StunningAnimationBehaviour>());
    Step();
    animator->SetSpeed(0.0f); // the state's time moves only by a replay
    // A replay starts somewhere between 0 and 1, so 7 is a value that it cannot produce and marks
    // the state as untouched.
    animator->Play("Idle", 0, 7.0f);

    stunning->SetValue(true);
    EXPECT_TRUE(animator->GetBool("IsStunning"));
    // One of three variants is picked at random, hence a range check and not a fixed index.
    const int variant = animator->GetInteger("StunningVariantIndex");
    EXPECT_GE(variant, 0);
    EXPECT_LT(variant, 3);
    Step(0.2f);
    // The end of the stun clears the flag but does not cancel the replay already under way.
    stunning->SetValue(false); // over before the replay
    EXPECT_FALSE(animator->GetBool("IsStunning"));
    Step(0.2f);
    // 0.4 s after the stun began, the state's time is still the marker. The next step reaches 0.6
    // s, past the half second, and the replay has replaced it.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 7.0f);
    Step(0.2f);
    const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GE(time, 0.0f);
    EXPECT_LE(time, 1.0f);
}

TEST_F(VisualBehavioursTest, OffMeshLinkJumpsRaiseTheJumpFlag)
{
    auto jumping = Var(false);
    JumpAPI::AddIsJumping(*enemy, jumping);
    auto mover = enemy->GameObject()->AddComponent<AgentLinkMover>();
    AgentLinkMoverInstaller(mover).Install(*enemy);
    // The installer must have put this very mover on the entity, because the jump behaviour
    // listens to its events.
    EXPECT_EQ(AIAPI::GetAgentLinkMover(*enemy), mover);
    enemy->AddBehaviour(std::make_shared<IsJumpingAgentOffLinkBehaviour>());
    Step();

    // The events are raised by hand, so no link has to be crossed. Flag and log message must both
    // change within the call.
    mover->OnJumpStarted.Invoke();
    EXPECT_TRUE(jumping->Value());
    EXPECT_EQ(log->Messages().back(), "Jump started");
    mover->OnJumpFinished.Invoke();
    EXPECT_FALSE(jumping->Value());
    EXPECT_EQ(log->Messages().back(), "Jump finished");
}

} // namespace
