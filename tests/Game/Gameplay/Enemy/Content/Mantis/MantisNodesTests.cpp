/*
 * Puts a Mantis and a hero on a small navigation level and runs the Mantis behaviour nodes against
 * them, checking the state a run returns along with its effect on the agent, the timer, the
 * animator and the log. The fixture builds the level, fills the Mantis with the values the nodes
 * read and keeps hold of the gate, timer and event behind those values, so a test can change a
 * condition and run the same node again. Time passes by hand: a node runs, the melee timer ticks,
 * then the engine steps. Values that a test adds or deletes itself mark the cases where a node has
 * to fail for want of them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Layers.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Nav/NavMeshModifier.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/AgentMeleeAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/CanJumpAttackInAreaNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/CanJumpAttackInArea_Condition.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/CanJumpAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/CanMeleeAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/DistanceMoreMeleeDistanceAttack.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/DistanceXLessJumpAttackDistanceNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/DistanceXLessJumpDistance_Condition.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/MoveAgentFromTargetNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/MoveAgentFromTargetWithTargetDistanceNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/MoveAgentToTargetNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/StopAgentNode.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Enemy/SpeciesTest.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"

using namespace Engine;
using namespace Corvel::Objects;
using namespace EnemyTesting;
using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using State = Corvel::Extensions::EntityBehaviourNode::State;

namespace {

// GoogleTest builds a new fixture for each test, so the strike count, the gate flag and the timer
// start afresh, and a test may leave the target null or a value deleted.
class MantisNodesTest : public SpeciesTest {
protected:
    void SetUp() override {
        SpeciesTest::SetUp();
        // The floor (to x = 10) with its wall, and beyond a gap of 0.5 the island (from x = 10.5) as
        // the open area; walkable areas keep the agent's radius from every edge.
        Nav::NavMesh::SetAreaName(OPEN_AREA, "OpenArea");
        // Boxes are given as centre and size: the floor's top is at y = 0, the wall's faces are at
        // x = -0.5 and 0.5, and the island spans x from 10.5 to 16.5. The area is named above
        // because the island's modifier refers to it by that name.
        EngineTesting::NavBox("floor", {0, -0.5f, 0}, {20, 1, 20});
        EngineTesting::NavBox("wall", {0, 1, 0}, {1, 2, 10});
        EngineTesting::NavBox("island", {13.5f, -0.5f, 0}, {6, 1, 6})->GameObject()->AddComponent<Nav::NavMeshModifier>()->SetArea("OpenArea");
        EngineTesting::NavSurface();
        MakeSpecies("Mantis", {-5, 0, 0}, {{"MeleeAttack", TRIGGER}}, false);
        agent->SetSpeed(4.0f);
        agent->SetStoppingDistance(0.1f);
        // The gate asks the flag at each evaluation, so a test closes it by setting moveAllowed
        // without touching the Mantis's values.
        canMove->Append(Delegate<bool()>([this] { return moveAllowed; }));
        CoreAPI::AddCanMove(Source(), canMove);
        CoreAPI::AddMovementSurface(Source(), Var(LayerMask(LayerMask::GetMask({"Default", "MainWall"}))));
        MeleeAPI::AddMeleeAttackTimer(Source(), meleeTimer);
        melee->Subscribe(Action<>([this] { ++strikes; }));
        MeleeAPI::AddMeleeAttackAction(Source(), melee);
        // The hero starts 2 m from the Mantis along x, on its negative side, so "away from the
        // target" means towards positive x. The distances expected below build on this.
        MakeHero({-7, 0, 0});
        Step();
    }

    // Runs the node once per frame until it ends or the frames run out; the frames it took.
    int RunUntilDone(Corvel::Extensions::EntityBehaviourNode& node, int frames, State& result) {
        // Counting from 1 makes the return value the number of runs made. Running out of frames
        // also returns the limit, so a caller has to look at result to tell a late end from none.
        for (int i = 1; i <= frames; ++i) {
            result = node.Run(Source(), FIXED_STEP);
            meleeTimer->Tick(FIXED_STEP); // as the template's timer installer does
            Step();
            if (result != State::RUNNING) return i;
        }
        return frames;
    }
    // Puts the Mantis somewhere else; the agent takes the mesh there as it comes back on.
    void MoveTo(Vector3 position) {
        agent->SetEnabled(false);
        object->Transform()->SetPosition(position);
        agent->SetEnabled(true);
        Step();
    }

    std::shared_ptr<Corvel::Elements::AndExpression<>> canMove = std::make_shared<Corvel::Elements::AndExpression<>>();
    bool moveAllowed = true;
    // Half a second long and ticked by hand in RunUntilDone; a test that calls node.Run directly
    // does not tick it.
    std::shared_ptr<Corvel::Elements::Timer> meleeTimer = std::make_shared<Corvel::Elements::Timer>(0.5f, false);
    std::shared_ptr<Corvel::Elements::Event<>> melee = std::make_shared<Corvel::Elements::Event<>>();
    int strikes = 0;
};

TEST_F(MantisNodesTest, AMeleeStrikeHaltsRequestsOnceAndEndsWithItsTimer)
{
    Game::Gameplay::AgentMeleeAttackNode node("Melee");
    // A far destination, about 11 m off, is set first so that the check for one within 0.5 m of
    // the Mantis proves the strike replaced it.
    agent->SetDestination({5, 0, 5});
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::RUNNING);
    EXPECT_EQ(strikes, 1);
    EXPECT_TRUE(meleeTimer->IsPlaying());
    EXPECT_TRUE(animator->GetBool("MeleeAttack"));
    EXPECT_LT(Vector3::Distance(agent->Destination(), Position()), 0.5f);
    // The whole text is compared, so the spelling here has to match the logged message letter for
    // letter.
    EXPECT_EQ(log->Messages().back(), "Melee attack aciton");

    State result = State::RUNNING;
    // The first run above was not followed by a tick, so the full 0.5 s is still to come: 25 ticks
    // of 0.02 s. The tick follows the run, so the node can notice the end a frame later, which the
    // two frames of slack allow for.
    const int frames = RunUntilDone(node, 100, result);
    EXPECT_EQ(result, State::SUCCESS);
    EXPECT_NEAR(frames * FIXED_STEP, 0.5f, 2 * FIXED_STEP);
    // Still one: the runs that wait for the timer must not request the strike again.
    EXPECT_EQ(strikes, 1);

    // The next run is a new strike.
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::RUNNING);
    EXPECT_EQ(strikes, 2);
}

TEST_F(MantisNodesTest, AnAbortedStrikeStopsItsTimerAndTheNextRunStrikesAnew)
{
    Game::Gameplay::AgentMeleeAttackNode node("Melee");
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::RUNNING);
    Step();
    node.Abort(Source());
    EXPECT_FALSE(meleeTimer->IsPlaying());

    // The same node object is used again, so this also shows that the abort cleared its progress:
    // it requests a second strike and restarts the timer instead of waiting on the old one.
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::RUNNING);
    EXPECT_EQ(strikes, 2);
    EXPECT_TRUE(meleeTimer->IsPlaying());
    State result = State::RUNNING;
    RunUntilDone(node, 100, result);
    EXPECT_EQ(result, State::SUCCESS);
}

TEST_F(MantisNodesTest, AStrikeOfNoDurationSucceedsAtOnceAndAMissingValueFails)
{
    // With no time to wait, the strike is requested and the node succeeds within the same run,
    // without a RUNNING frame between.
    meleeTimer->SetDuration(0.0f);
    Game::Gameplay::AgentMeleeAttackNode node("Melee");
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::SUCCESS);
    EXPECT_EQ(strikes, 1);

    // A second node is made so that nothing kept from the successful run can hide the missing
    // action. The unchanged count shows that no strike went out.
    Source().DelValue(MeleeAPI::MeleeAttackAction);
    Game::Gameplay::AgentMeleeAttackNode without("Melee");
    EXPECT_EQ(without.Run(Source(), FIXED_STEP), State::FAILURE);
    EXPECT_EQ(strikes, 1);
}

TEST_F(MantisNodesTest, TheMeleeTestsReadTheGateAndTheReachInThreeDimensions)
{
    Game::Gameplay::CanMeleeAttackNode can("Can");
    EXPECT_EQ(can.Run(Source(), FIXED_STEP), State::FAILURE); // no gate
    auto gate = std::make_shared<Corvel::Elements::AndExpression<>>();
    bool open = true;
    gate->Append(Delegate<bool()>([&] { return open; }));
    MeleeAPI::AddCanMeleeAttack(Source(), gate);
    EXPECT_EQ(can.Run(Source(), FIXED_STEP), State::SUCCESS);
    open = false;
    EXPECT_EQ(can.Run(Source(), FIXED_STEP), State::FAILURE);

    Game::Gameplay::DistanceMoreMeleeDistanceAttack farther("Farther");
    EXPECT_EQ(farther.Run(Source(), FIXED_STEP), State::FAILURE); // no reach value
    MeleeAPI::AddMeleeAttackDistance(Source(), Var(2.0f));
    // The reach is 2 and the test is strictly "more than": 2 fails, 2.1 succeeds. The row with the
    // hero 2.5 straight up has no distance along the ground, so it succeeds only if height counts.
    const struct {
        Vector3 offset; // of the hero from the Mantis
        State expected;
    } table[] = {
        {{-1.5f, 0, 0}, State::FAILURE},
        {{-2, 0, 0}, State::FAILURE}, // exactly at reach
        {{-2.1f, 0, 0}, State::SUCCESS},
        {{0, 2.5f, 0}, State::SUCCESS}, // above, close along the ground
        {{0, 0, -1.9f}, State::FAILURE},
    };
    for (const auto& row : table) {
        // The local hero position hides the fixture's member of the same name, hence this-> on the
        // next line.
        const Vector3 hero = Position() + row.offset;
        this->hero->entity->GameObject()->Transform()->SetPosition(hero);
        EXPECT_EQ(farther.Run(Source(), FIXED_STEP), row.expected) << row.offset.x << " " << row.offset.y << " " << row.offset.z;
    }
}

TEST_F(MantisNodesTest, TheJumpAttackTestsReadTheGateTheDistanceAlongXAndTheOpenArea)
{
    Game::Gameplay::CanJumpAttackNode can("Can");
    EXPECT_EQ(can.Run(Source(), FIXED_STEP), State::FAILURE); // no gate
    auto gate = std::make_shared<Corvel::Elements::AndExpression<>>();
    bool open = true;
    gate->Append(Delegate<bool()>([&] { return open; }));
    JumpAPI::AddCanJumpAttack(Source(), gate);
    EXPECT_EQ(can.Run(Source(), FIXED_STEP), State::SUCCESS);
    open = false;
    EXPECT_EQ(can.Run(Source(), FIXED_STEP), State::FAILURE);

    Game::Gameplay::DistanceXLessJumpAttackDistanceNode nearer("Nearer");
    EXPECT_EQ(nearer.Run(Source(), FIXED_STEP), State::FAILURE); // no jump-attack distance
    JumpAPI::AddJumpAttackDistance(Source(), Var(3.0f));
    // Created once, before the hero moves, so the rows and the null target below show that the
    // condition reads the current values at each call.
    const auto condition = Game::Gameplay::DistanceXLessJumpDistance_Condition().Create(Source());
    // The Mantis stands at x = -5 and the distance is 3. A hero at (-7, 0, 6) is over 6 m away yet
    // 2 along x, so it counts as nearer; one at x = -2 is exactly 3 away and does not.
    const struct {
        Vector3 hero;
        bool nearer;
    } table[] = {
        {{-7, 0, 0}, true},
        {{-7, 0, 6}, true}, // across the lanes: only x counts
        {{-2, 0, 0}, false}, // exactly at the distance
        {{-8.5f, 0, 0}, false},
        {{-3, 4, 0}, true},
    };
    for (const auto& row : table) {
        hero->entity->GameObject()->Transform()->SetPosition(row.hero);
        EXPECT_EQ(nearer.Run(Source(), FIXED_STEP), row.nearer ? State::SUCCESS : State::FAILURE) << row.hero.x << " " << row.hero.z;
        EXPECT_EQ(condition(), row.nearer) << row.hero.x << " " << row.hero.z;
    }
    target->SetValue(nullptr);
    EXPECT_FALSE(condition());

    // The target stays null from here on, so the area checks have to do without one.
    Game::Gameplay::CanJumpAttackInAreaNode inArea("InArea");
    const auto inAreaCondition = Game::Gameplay::CanJumpAttackInArea_Condition().Create(Source());
    EXPECT_EQ(inArea.Run(Source(), FIXED_STEP), State::FAILURE); // on the plain floor
    EXPECT_FALSE(inAreaCondition());
    MoveTo({13.5f, 0, 0});
    EXPECT_EQ(inArea.Run(Source(), FIXED_STEP), State::SUCCESS);
    EXPECT_TRUE(inAreaCondition());
    // x and z stay over the island while the height changes by half a metre; being above the area
    // in plan is not enough.
    agent->SetEnabled(false);
    object->Transform()->SetPosition(Position() + Vector3{0, 0.5f, 0}); // too high above it
    EXPECT_EQ(inArea.Run(Source(), FIXED_STEP), State::FAILURE);
}

TEST_F(MantisNodesTest, MovingToTheTargetNeedsLeaveToMoveAndAnAgentThatIsOn)
{
    Game::Gameplay::MoveAgentToTargetNode node("To");
    // Stopped beforehand, so the run has to release the agent as well as give it a destination.
    agent->SetIsStopped(true);
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::SUCCESS);
    EXPECT_FALSE(agent->IsStopped());
    EXPECT_LT(Vector3::Distance(agent->Destination(), {-7, 0, 0}), 0.3f);

    // Each cause of failure is undone before the next is set, so no failure can be owed to an
    // earlier one. The null target comes last.
    moveAllowed = false;
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::FAILURE);
    moveAllowed = true;
    agent->SetEnabled(false);
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::FAILURE);
    agent->SetEnabled(true);
    target->SetValue(nullptr);
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::FAILURE);
}

TEST_F(MantisNodesTest, AStepAwayGoesOneMetreOrStopsWhereTheSurfaceIsHit)
{
    Game::Gameplay::MoveAgentFromTargetNode node("From");
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::SUCCESS);
    EXPECT_LT(Vector3::Distance(agent->Destination(), {-4, 0, 0}), 0.3f);

    // The wall at x = -0.5 lies within one frame's travel (1.2 m) of a Mantis just before it.
    MoveTo({-1.0f, 0, 0});
    hero->entity->GameObject()->Transform()->SetPosition({-3, 0, 0});
    // At 60 m/s a 0.02 s frame covers 1.2 m, more than the 0.5 m to the wall; at the fixture's 4
    // m/s it would cover 0.08 m and miss it. A full metre's step would aim at x = 0, inside the
    // wall, which the bound of -0.3 rules out.
    agent->SetSpeed(60.0f);
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::SUCCESS);
    EXPECT_LT(agent->Destination().x, -0.3f);

    moveAllowed = false;
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::FAILURE);
}

TEST_F(MantisNodesTest, TheRetreatRunsUntilTheFollowDistanceAndFailsOffTheMesh)
{
    Game::Gameplay::MoveAgentFromTargetWithTargetDistanceNode node("Retreat");
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::FAILURE); // no follow distance
    AIAPI::AddTargetFollowDistance(Source(), Var(5.0f));

    State result = State::RUNNING;
    // The gap has to grow from 2 m to 5 m, which puts the Mantis near x = -2, still short of the
    // wall. At 4 m/s that takes about 0.75 s, well inside the 300 frames (6 s).
    const int frames = RunUntilDone(node, 300, result);
    EXPECT_EQ(result, State::SUCCESS);
    EXPECT_LT(frames, 300);
    EXPECT_GE(Vector3::Distance(Position(), {-7, 0, 0}), 5.0f - 0.2f);
    EXPECT_GT(Position().x, -5.0f);

    // At the floor's edge the step away lands nearer the island, which no path reaches.
    MoveTo({9.4f, 0, 0});
    // With the hero 1 m behind, the step aims at x = 10.4: 0.4 past the floor's edge but 0.1 short
    // of the island's. Both walkable areas are drawn in by the same radius, so the island's is the
    // closer one.
    hero->entity->GameObject()->Transform()->SetPosition({8.4f, 0, 0});
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::FAILURE);
}

TEST_F(MantisNodesTest, StoppingHaltsAnAgentThatIsOnAndSucceedsEitherWay)
{
    Game::Gameplay::StopAgentNode node("Stop");
    agent->SetDestination({5, 0, 5});
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::SUCCESS);
    EXPECT_LT(Vector3::Distance(agent->Destination(), Position()), 0.5f);
    agent->SetEnabled(false);
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::SUCCESS);
    // Deleting the agent value is the case that fails; an agent that is merely off, just above,
    // still counts as stopped.
    Source().DelValue(AIAPI::NavMeshAgent);
    EXPECT_EQ(node.Run(Source(), FIXED_STEP), State::FAILURE);
}

} // namespace
