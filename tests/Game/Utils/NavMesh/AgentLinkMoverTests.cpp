/*
 * Follows an agent over a jump link while the mover carries it across by parabola, teleport, curve
 * or plain walking. The mover's start and finish events write the frame number into a journal, and
 * Cross uses that journal to know when a jump begins and ends. Between the two it samples the
 * body's height above the straight line of the link. The tests then compare duration, height and
 * landing point with the method chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Utils/NavMesh/AgentLinkMover.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"

using namespace Engine;
using namespace Engine::Nav;
using namespace EngineTesting;

namespace {

// An agent walks from the floor over the jump link (9, 0, 0) -> (14, 0, 0) to the island.
class AgentLinkMoverTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        NavLevel();
        NavLink();
        NavSurface();
        // Made after the level, the link and the surface, at x = 6, three metres before the link
        // begins at x = 9.
        agent = NavAgent({6, 0, 0});
        mover = agent->GameObject()->AddComponent<AgentLinkMover>();
        mover->OnJumpStarted.Subscribe([this] { journal.push_back("started " + std::to_string(frame)); });
        mover->OnJumpFinished.Subscribe([this] { journal.push_back("finished " + std::to_string(frame)); });
    }

    // Steps until the agent has reached the link; then records the body's heights above the
    // link's line until the jump finishes.
    void Cross()
    {
        // Gives the new components one step before the agent gets its destination; it is not
        // counted in frame.
        Step();
        ASSERT_TRUE(agent->SetDestination({17, 0, 0}));
        while (journal.empty() && frame < 200) StepFrame();
        // Frame limits end the waiting loops, so a jump that never starts or ends fails a check
        // and does not hang. A failed assertion leaves only Cross, which is why tests check the
        // journal again.
        ASSERT_FALSE(journal.empty()) << "the agent reached the link";
        link = agent->CurrentOffMeshLinkData();
        // After a teleport both entries are already there, so this loop does not run and heights
        // stays empty.
        while (journal.size() < 2 && frame < 400) {
            // Recorded before the step, so the first sample is the body's place at the start of
            // the jump and the landing is left out.
            Record();
            StepFrame();
        }
    }
    void StepFrame()
    {
        // Counted up before the step, so that events raised during it carry its number.
        ++frame;
        Step();
    }
    void Record()
    {
        const Vector3 p = agent->Transform()->Position();
        // The share of the way covered, measured along x: at x = 11.5 on the link from 9 to 14 it
        // is 0.5. The two ends must differ in x, or this would divide by zero.
        const float along = (p.x - link.startPos.x) / (link.endPos.x - link.startPos.x);
        const float lineY = link.startPos.y + (link.endPos.y - link.startPos.y) * along;
        heights.push_back(p.y - lineY);
    }

    std::shared_ptr<NavMeshAgent> agent;
    std::shared_ptr<AgentLinkMover> mover;
    std::vector<std::string> journal;
    std::vector<float> heights;
    OffMeshLinkData link;
    int frame = 0;
};

// Uses the mover as it is created, with no method set, so this also fixes the parabola as its
// default.
TEST_F(AgentLinkMoverTest, AParabolaPeaksAtItsHeightAndTakesItsDuration)
{
    Cross();
    EXPECT_FALSE(agent->AutoTraverseOffMeshLink()) << "switched off at start";
    ASSERT_EQ(journal.size(), 2u);
    // The word before the number takes 8 characters with its space in "started " and 9 in
    // "finished ".
    const int started = std::stoi(journal[0].substr(8));
    const int finished = std::stoi(journal[1].substr(9));
    // 1 s of 0.02 s frames: t = 0, 0.02, ... placed, the jump ends on the step after t reaches 1.
    EXPECT_GE(finished - started, 50);
    EXPECT_LE(finished - started, 51);
    EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 2, 1e-3f);
    EXPECT_NEAR(heights.front(), 0, 1e-4f);

    EXPECT_FALSE(agent->IsOnOffMeshLink()) << "completed";
    EXPECT_NEAR(agent->Transform()->Position().x, 14, 0.01f);
    // These 100 steps are 2 s, more than the agent needs for the last three metres.
    for (int i = 0; i < 100; ++i) Step();
    EXPECT_NEAR(agent->Transform()->Position().x, 17, 0.05f) << "the path resumes";
}

TEST_F(AgentLinkMoverTest, ATeleportStartsAndFinishesInOneFrame)
{
    mover->SetMethod(OffMeshLinkMoveMethod::Teleport);
    Cross();
    ASSERT_EQ(journal.size(), 2u);
    // The same frame number in both entries means that no step lay between start and finish.
    EXPECT_EQ(journal[0].substr(8), journal[1].substr(9));
    EXPECT_NEAR(agent->Transform()->Position().x, 14, 0.01f);
}

TEST_F(AgentLinkMoverTest, CurvesAndWalksFollowTheirShapes)
{
    mover->SetMethod(OffMeshLinkMoveMethod::Curve);
    Cross();
    // The mover gets no curve here, so it adds no height to the line between the ends.
    EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 0, 1e-4f) << "a curve without keys is a straight line";

    // Back over the link, walking at the agent's speed.
    journal.clear();
    // The journal and heights start empty again, but frame runs on, so the limits of the loops
    // below count from the start of the test.
    heights.clear();
    mover->SetMethod(OffMeshLinkMoveMethod::NormalSpeed);
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    while (journal.empty() && frame < 300) StepFrame();
    ASSERT_FALSE(journal.empty());
    // The wait has just ended in the frame of the start event. From here 5 / 3.5 = 1.43 s, or 71.4
    // frames, rounds up to 72.
    const int started = frame;
    while (journal.size() < 2 && frame < 500) StepFrame();
    // 5 m at 3.5 m/s in 0.02 s frames.
    EXPECT_NEAR(frame - started, 72, 1);
    EXPECT_NEAR(agent->Transform()->Position().x, 9, 0.01f);
}

TEST_F(AgentLinkMoverTest, ACurveGivesItsHeight)
{
    AnimationCurve curve;
    // Each key begins with its time and value: the curve rises from 0 to 1 at the middle and falls
    // back to 0.
    curve.keys = {{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    EXPECT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_EQ(curve.Evaluate(0.25f), 0.5f);
    // Times before the first key take its value, and a curve without keys gives 0 everywhere.
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.3f), 0);
    mover->SetCurve(curve);
    mover->SetMethod(OffMeshLinkMoveMethod::Curve);
    Cross();
    // The curve's value is used as metres above the line, so its top of 1 is the greatest height.
    EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 1, 1e-3f);
}

TEST_F(AgentLinkMoverTest, StopsForGoodWhenItsObjectIsDeactivated)
{
    // The mover must have run once, as that is when it switches automatic traversal off.
    Step();
    agent->GameObject()->SetActive(false);
    agent->GameObject()->SetActive(true);
    ASSERT_TRUE(agent->SetDestination({17, 0, 0}));
    for (int i = 0; i < 100; ++i) Step();
    // In 2 s the agent has reached the link, yet no jump starts, because activating the object
    // again does not restart the mover. The agent stays where it is on the link.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(agent->IsOnOffMeshLink()) << "auto-traversal stays off";
}

using AgentLinkMoverAlone = EngineTest;

// Based on the plain engine fixture, so there is no level and no agent.
TEST_F(AgentLinkMoverAlone, WithoutAnAgentItIsAConfigurationError)
{
    auto mover = GameObject::Create("mover")->AddComponent<AgentLinkMover>();
    // Two steps and one entry: the missing agent is reported once and not again in the next frame.
    Steps(2);
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log->Entries()[0].message, "AGENTLINKMOVER: There is no navigation agent on the object");
    EXPECT_EQ(mover->Agent(), nullptr);
}

} // namespace
