#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Nav/NavMeshSurface.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"

using namespace Engine;
using namespace Engine::Nav;
using namespace EngineTesting;

namespace {

class NavMeshAgentTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        NavLevel();
        NavLink();
        surface = NavSurface();
    }
    // Steps until the agent is done walking or the frames run out; returns the frames stepped.
    int WalkUntilStill(const std::shared_ptr<NavMeshAgent>& agent, int maxFrames = 500)
    {
        int frames = 0;
        do {
            Step();
            ++frames;
        } while (frames < maxFrames && agent->Velocity().SqrMagnitude() > 0);
        return frames;
    }
    std::shared_ptr<NavMeshSurface> surface;
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndStopsWithinItsStoppingDistance)
{
    auto agent = NavAgent({-3, 0, 0});
    agent->SetStoppingDistance(1);
    agent->SetBaseOffset(1);
    Step();
    EXPECT_NEAR(agent->Transform()->Position().y, 1, 0.2f) << "placed with its base offset";
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    EXPECT_TRUE(agent->HasPath());
    EXPECT_GT(agent->RemainingDistance(), 12);

    Step();
    EXPECT_NEAR(agent->Velocity().Magnitude(), agent->Speed(), 0.01f);
    const int frames = WalkUntilStill(agent);
    EXPECT_LT(frames, 500);
    EXPECT_NEAR(agent->RemainingDistance(), 1, 0.01f);
    const Vector3 here = agent->Transform()->Position();
    EXPECT_NEAR(Vector3::Distance({here.x, 0, here.z}, {3, 0, 0}), 1, 0.05f);
    EXPECT_EQ(agent->NextPosition(), here);
    EXPECT_TRUE(agent->HasPath());
    Steps(5);
    EXPECT_EQ(agent->Transform()->Position(), here) << "it stays";

    agent->SetStoppingDistance(0);
    agent->SetAutoBraking(false);
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->RemainingDistance(), 0, 0.01f);
}

TEST_F(NavMeshAgentTest, AStoppedAgentKeepsItsPathAndMoveSlidesAlongEdges)
{
    auto agent = NavAgent({5, 0, -7});
    Step();
    ASSERT_TRUE(agent->SetDestination({-5, 0, -7}));
    agent->SetIsStopped(true);
    Steps(10);
    EXPECT_EQ(agent->Transform()->Position().x, 5);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());

    agent->Move({0, 0, -5});
    EXPECT_NEAR(agent->Transform()->Position().z, -9.5f, 0.35f) << "clipped at the floor's border";
    EXPECT_NEAR(agent->Transform()->Position().x, 5, 0.01f);
    Step();
    EXPECT_NEAR(agent->RemainingDistance(), Vector3::Distance(agent->Transform()->Position(), agent->Destination()), 0.01f)
        << "measured from where Move put it";

    agent->SetIsStopped(false);
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->Transform()->Position().x, -5, 0.05f);

    agent->ResetPath();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0);
}

TEST_F(NavMeshAgentTest, BadDestinationsAreRefusedWithoutFailing)
{
    auto agent = NavAgent({5, 0, -7});
    Step();
    log->Clear();
    EXPECT_FALSE(agent->SetDestination({100, 0, 100})) << "no mesh near it";
    EXPECT_FALSE(agent->SetDestination({NAN, 0, 0}));
    EXPECT_FALSE(agent->HasPath());
    agent->SetAreaMask(0);
    EXPECT_FALSE(agent->SetDestination({-5, 0, -7})) << "no area let through";
    agent->SetAreaMask(-1);
    EXPECT_TRUE(agent->SetDestination({-5, 0, -7}));
    agent->ResetPath();
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({-5, 0, -7})) << "disabled";
    EXPECT_TRUE(log->Entries().empty());

    auto lost = NavAgent({100, 0, 100});
    Step();
    EXPECT_FALSE(lost->IsOnNavMesh());
    EXPECT_FALSE(lost->SetDestination({0, 0, -7}));
    EXPECT_EQ(lost->Transform()->Position(), Vector3(100, 0, 100));
}

TEST_F(NavMeshAgentTest, EnabledAgainItContinuesFromTheBodysPosition)
{
    auto agent = NavAgent({5, 0, -7});
    Step();
    agent->SetEnabled(false);
    // A disabled agent keeps the next position it is given; the body moves on its own.
    agent->SetNextPosition({1, 5, 1});
    EXPECT_EQ(agent->NextPosition(), Vector3(1, 5, 1));
    agent->Transform()->SetPosition({-6, 0.1f, -6});
    Step();
    EXPECT_EQ(agent->Transform()->Position(), Vector3(-6, 0.1f, -6)) << "the agent leaves a disabled body alone";

    agent->SetEnabled(true);
    const Vector3 next = agent->NextPosition();
    EXPECT_NEAR(next.x, -6, 1e-4f);
    EXPECT_NEAR(next.z, -6, 1e-4f);
    EXPECT_NEAR(next.y, 0, 0.2f);
    ASSERT_TRUE(agent->SetDestination({-6, 0, -2}));
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->Transform()->Position().z, -2, 0.05f);
    EXPECT_NEAR(agent->Transform()->Position().x, -6, 0.05f);

    // A body moved by other code while the agent is on: it goes on from there.
    agent->Transform()->SetPosition({-6, 0, 6});
    ASSERT_TRUE(agent->SetDestination({-6, 0, 8}));
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->Transform()->Position().z, 8, 0.05f);
}

TEST_F(NavMeshAgentTest, CrossesALinkByItselfOrWaitsOnItForCompletion)
{
    auto agent = NavAgent({6, 0, 0});
    Step();
    ASSERT_TRUE(agent->SetDestination({17, 0, 0}));
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->Transform()->Position().x, 17, 0.05f) << "auto-traversal";

    agent->SetAutoTraverseOffMeshLink(false);
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    WalkUntilStill(agent);
    ASSERT_TRUE(agent->IsOnOffMeshLink());
    const OffMeshLinkData link = agent->CurrentOffMeshLinkData();
    EXPECT_TRUE(link.valid);
    EXPECT_NEAR(link.startPos.x, 14, 0.01f);
    EXPECT_NEAR(link.endPos.x, 9, 0.01f);
    EXPECT_NEAR(agent->Transform()->Position().x, 14, 0.01f);
    // The body is someone else's while it waits on the link.
    agent->Transform()->SetPosition({11.5f, 3, 0});
    Steps(3);
    EXPECT_EQ(agent->Transform()->Position(), Vector3(11.5f, 3, 0));
    EXPECT_TRUE(agent->IsOnOffMeshLink());

    agent->CompleteOffMeshLink();
    EXPECT_FALSE(agent->IsOnOffMeshLink());
    EXPECT_FALSE(agent->CurrentOffMeshLinkData().valid);
    EXPECT_NEAR(agent->Transform()->Position().x, 9, 0.01f);
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->Transform()->Position().x, 6, 0.05f);
}

TEST_F(NavMeshAgentTest, AgentsPlaceThemselvesAgainAfterARebuild)
{
    auto agent = NavAgent({-6, 0, -6});
    Step();
    ASSERT_TRUE(agent->SetDestination({-6, 0, 6}));
    Steps(5);
    ASSERT_TRUE(surface->BuildNavMesh());
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->Transform()->Position().z, 6, 0.05f);
}

} // namespace
