/*
 * Runs the enemy's wind-up, move, melee and patrol nodes by hand on an entity that stands on a nav
 * level, checking the returned state and the side effects. The fixture supplies the target and
 * patrolling variables, and each test adds the other values its nodes read before the first Run.
 * The nodes are not attached to the enemy, so two clocks exist: Step advances the engine and moves
 * the agent, while Run advances only the node by the time it is given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/HasTargetCondition.h"
#include "Game/Gameplay/Enemy/AI/Node/CommonAttackTargetNode.h"
#include "Game/Gameplay/Enemy/AI/Node/MoveToAttackPositionNode.h"
#include "Game/Gameplay/Enemy/AI/Node/PatrolNode.h"
#include "Game/Gameplay/Enemy/AI/Node/PrepareAttackNode.h"
#include "Game/Gameplay/Enemy/AI/Node/WaypointData.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"
#include "Support/ReactiveVar.h"

using namespace Engine;
using namespace Game::Gameplay;
using namespace Corvel::Objects;
using Corvel::Elements::ReactiveVariable;
using Corvel::Entities::IEntity;
using State = Corvel::Extensions::EntityBehaviourNode::State;

namespace {

using EngineTesting::Var;

class CommonNodesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Later coordinates build on this start: a player or waypoint two units along x lies at x
        // = -3.
        auto navEnemy = EnemyTesting::EnemyOnNavLevel({-5, 0, -5});
        agent = navEnemy.agent;
        enemy = navEnemy.entity;
        AIAPI::AddTargetEntity(*enemy, target);
        AIAPI::AddIsPatrolling(*enemy, patrolling);
        Step();
    }

    // Makes an entity that carries nothing but its transform, which is all the move and melee
    // nodes need here to measure reach.
    std::shared_ptr<Corvel::Entities::SceneEntity> Player(Vector3 position) {
        auto object = GameObject::Create("Player");
        object->Transform()->SetPosition(position);
        auto player = object->AddComponent<Corvel::Entities::SceneEntity>();
        CoreAPI::AddTransform(*player, object->Transform());
        return player;
    }

    std::shared_ptr<Nav::NavMeshAgent> agent;
    std::shared_ptr<Corvel::Entities::SceneEntity> enemy;
    // The fixture keeps the same variables the entity holds, so a test changes what a node reads,
    // or sees what it wrote, without looking them up again.
    std::shared_ptr<ReactiveVariable<std::shared_ptr<IEntity>>> target = Var<std::shared_ptr<IEntity>>(nullptr);
    std::shared_ptr<ReactiveVariable<bool>> patrolling = Var(false);
};

TEST_F(CommonNodesTest, TheWindUpEndsOnItsAnimationEventOrAPushAndIsSkippedWhenAlerted)
{
    auto animator = enemy->GameObject()->AddComponent<Animation::Animator>();
    // The controller has parameters but no states, so no transition can use up the trigger.
    // IdleTypeIndex starts at 2, so the 0 read later must have been written by the node.
    animator->SetRuntimeAnimatorController(std::make_shared<Animation::AnimatorController>(
        std::vector<Animation::AnimatorControllerParameter>{
            {"IdleTypeIndex", Animation::AnimatorControllerParameterType::Int, 0, 2, false},
            {"StartAggressive", Animation::AnimatorControllerParameterType::Trigger}},
        std::vector<Animation::AnimatorState>{}));
    VisualAPI::AddAnimator(*enemy, animator);
    auto dispatcher = enemy->GameObject()->AddComponent<AnimatorDispatcher>();
    VisualAPI::AddAnimatorDispatcher(*enemy, dispatcher);
    auto firstFind = Var(true), notified = Var(false), preparing = Var(false);
    AIAPI::AddIsFirstFindTarget(*enemy, firstFind);
    AIAPI::AddIsNotified(*enemy, notified);
    MeleeAPI::AddIsPreparingAttack(*enemy, preparing);
    auto push = std::make_shared<Corvel::Elements::Event<Vector3>>();
    MeleeAPI::AddPushAction(*enemy, push);
    PrepareAttackNode node("Prepare");
    IEntity& source = *enemy->Source();

    EXPECT_EQ(node.Run(source, 0.02f), State::RUNNING);
    EXPECT_FALSE(firstFind->Value());
    EXPECT_EQ(animator->GetInteger("IdleTypeIndex"), 0);
    EXPECT_TRUE(animator->GetBool("StartAggressive"));
    EXPECT_TRUE(preparing->Value());
    // The event only marks the wind-up as over; the node reports SUCCESS on its next run.
    dispatcher->ReceiveEvent("targetFound");
    EXPECT_EQ(node.Run(source, 0.02f), State::SUCCESS);
    dispatcher->ReceiveEvent("targetFound"); // unsubscribed once finished
    push->Invoke(Vector3::Zero());

    // Staying in RUNNING shows that the late event and push above did not carry over into this new
    // wind-up.
    EXPECT_EQ(node.Run(source, 0.02f), State::RUNNING);
    push->Invoke(Vector3(1, 0, 0)); // a push ends the wind-up
    EXPECT_EQ(node.Run(source, 0.02f), State::SUCCESS);

    // The trigger is still set from the earlier wind-ups. It is cleared here so that finding it
    // unset at the end proves the alerted run never touched it.
    animator->ResetTrigger(Animation::Animator::StringToHash("StartAggressive"));
    // Being notified skips the wind-up within a single run, and the node uses the flag up by
    // setting it back to false.
    notified->SetValue(true);
    EXPECT_EQ(node.Run(source, 0.02f), State::SUCCESS);
    EXPECT_FALSE(notified->Value());
    EXPECT_FALSE(animator->GetBool("StartAggressive"));
}

TEST_F(CommonNodesTest, MovingAndAttackingNeedTheirValuesAndATargetInReach)
{
    auto canMove = std::make_shared<Corvel::Elements::AndExpression<>>();
    bool allowed = false;
    // The expression captures the local flag by reference, so changing it later changes the answer
    // without appending a new condition.
    canMove->Append(Delegate<bool()>([&] { return allowed; }));
    CoreAPI::AddCanMove(*enemy, canMove);
    auto distance = Var(2.0f);
    MeleeAPI::AddMeleeAttackDistance(*enemy, distance);
    int attacks = 0;
    auto attack = std::make_shared<Corvel::Elements::Event<>>();
    attack->Subscribe(Action<>([&] { ++attacks; }));
    MeleeAPI::AddMeleeAttackAction(*enemy, attack);
    MoveToAttackPositionNode move("Move");
    CommonAttackTargetNode bite("Bite");
    IEntity& source = *enemy->Source();

    EXPECT_EQ(move.Run(source, 0.02f), State::FAILURE); // no target
    const Vector3 here = enemy->GameObject()->Transform()->Position();
    auto player = Player(here + Vector3(2, 0, 0));
    target->SetValue(player);
    // Remembered because a refused move has to leave the agent's destination as it was, besides
    // returning FAILURE.
    const Vector3 before = agent->Destination();
    EXPECT_EQ(move.Run(source, 0.02f), State::FAILURE); // may not move: destination kept
    EXPECT_EQ(agent->Destination(), before);
    allowed = true;
    EXPECT_EQ(move.Run(source, 0.02f), State::SUCCESS);
    // The enemy's x of -5 plus the offset of 2 gives -3.
    EXPECT_NEAR(agent->Destination().x, -3.0f, 0.01f);

    // The reach check includes its limit: 2.0 against a distance of 2.0 attacks, while 2.01 below
    // fails and leaves the attack count at 1.
    EXPECT_EQ(bite.Run(source, 0.02f), State::SUCCESS); // exactly at the melee distance
    EXPECT_EQ(attacks, 1);
    player->GameObject()->Transform()->SetPosition(here + Vector3(2.01f, 0, 0));
    EXPECT_EQ(bite.Run(source, 0.02f), State::FAILURE);
    EXPECT_EQ(attacks, 1);

    // The target variable still points to the entity after its object is destroyed. The move node
    // fails on it, but the condition only asks whether a target is held.
    DestroyImmediate(player->GameObject());
    EXPECT_EQ(move.Run(source, 0.02f), State::FAILURE);
    EXPECT_TRUE(HasTargetCondition().Invoke(Corvel::Extensions::UnownedEntity(source))); // a destroyed one is held
    target->SetValue(nullptr);
    // The constructor argument inverts the answer, so an empty target now yields true.
    EXPECT_TRUE(HasTargetCondition(true).Invoke(Corvel::Extensions::UnownedEntity(source)));
}

TEST_F(CommonNodesTest, APatrolWaitsAtEachPointOnceArrivedAndWraps)
{
    auto point = GameObject::Create("Point");
    // Two units from the enemy's start, so it has to walk before the 0.5 second wait can begin.
    point->Transform()->SetPosition({-3, 0, -5});
    auto waypoints = std::make_shared<List<WaypointData>>();
    waypoints->push_back({point->Transform(), 0.5f});
    AIAPI::AddWayPoints(*enemy, waypoints);
    auto index = Var(0);
    AIAPI::AddIndex(*enemy, index);
    auto timer = std::make_shared<Corvel::Elements::Timer>();
    AIAPI::AddWaitingTimer(*enemy, timer);
    auto node = std::make_shared<PatrolNode>("Patrol");
    IEntity& source = *enemy->Source();

    EXPECT_EQ(node->Run(source, 0.02f), State::RUNNING);
    EXPECT_TRUE(patrolling->Value());
    EXPECT_EQ(log->Messages().back(), "Set new destination");
    EXPECT_FLOAT_EQ(timer->GetDuration(), 0.5f);

    // Walk there: the wait starts only once the remaining distance is below 0.1.
    int frames = 0;
    // The frame limit keeps an agent that never arrives from hanging the test.
    while (agent->RemainingDistance() >= PatrolNode::ARRIVED_DISTANCE && frames < 300) {
        Step();
        EXPECT_EQ(node->Run(source, 0.02f), State::RUNNING);
        ++frames;
    }
    // Walking must not use up the wait; the small margin allows for the run in which arrival is
    // first noticed.
    EXPECT_LT(timer->GetTime(), 0.05f);
    // Thirty runs of 0.02 seconds make 0.6, more than the 0.5 second wait, so the node moves on to
    // the next point. The engine is not stepped here, so the time comes from Run alone.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(node->Run(source, 0.02f), State::RUNNING);
    EXPECT_EQ(index->Value(), 0); // one waypoint: the index wraps to it
    EXPECT_LT(timer->GetTime(), 0.5f);

    // Aborting also disables the node, which clears the patrolling flag and logs the stop.
    node->Abort(source);
    EXPECT_FALSE(patrolling->Value());
    EXPECT_EQ(log->Messages().back(), "Stop patrol");
    EXPECT_EQ(node->Run(source, 0.02f), State::FAILURE); // the run after an abort fails once
    EXPECT_FALSE(patrolling->Value());
    EXPECT_EQ(node->Run(source, 0.02f), State::RUNNING);
    EXPECT_TRUE(patrolling->Value());

    // Without waypoints it succeeds at once and the disable stops the enemy.
    waypoints->clear();
    node->Abort(source);
    // Takes the single failure that follows an abort, so that the next run is the one that meets
    // the empty list.
    node->Run(source, 0.02f);
    EXPECT_EQ(node->Run(source, 0.02f), State::SUCCESS);
    EXPECT_FALSE(patrolling->Value());
}

} // namespace
