/*
 * Walks agents through a small level frame by frame and checks their position, velocity, path and
 * remaining distance. The fixture lays out the geometry and a link before it makes the surface,
 * because the mesh holds only what was there when it was built. A test creates an agent, steps
 * once so that it takes its place, then sets a destination and walks until the velocity is zero.
 * The agent drives its body's transform, and several tests move that body from outside to see
 * which of the two gives way. The longest test runs two agents side by side and compares them bit
 * by bit.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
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

// Vector3's == allows a small distance; these compare to the bit.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
// Stricter than == on floats in one way and looser in another: 0 and -0 differ here, while two
// NaNs with the same bits match. On failure it prints both vectors.
testing::AssertionResult SameBits(Vector3 a, Vector3 b)
{
    if (Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.z) == Bits(b.z)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

class NavMeshAgentTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Level and link come before the surface; anything added after it would be absent from the
        // mesh until a rebuild.
        NavLevel();
        NavLink();
        surface = NavSurface();
    }
    // Steps until the agent is done walking or the frames run out; returns the frames stepped.
    int WalkUntilStill(const std::shared_ptr<NavMeshAgent>& agent, int maxFrames = 500)
    {
        int frames = 0;
        // The step comes before the test because the velocity belongs to the last frame: right
        // after SetDestination a standing agent still reports zero and the loop would end at once.
        // A result equal to maxFrames can mean that it never came to rest. Zero velocity also ends
        // the walk when the agent is waiting on a link.
        do {
            Step();
            ++frames;
        } while (frames < maxFrames && agent->Velocity().SqrMagnitude() > 0);
        return frames;
    }
    // Kept so that tests can rebuild the mesh under agents that are already on it.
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
    // The straight line is only 6 long, so more than 12 shows that the distance is measured along
    // the path around the wall.
    EXPECT_GT(agent->RemainingDistance(), 12);

    Step();
    // Full speed is expected after a single step, without a gradual start.
    EXPECT_NEAR(agent->Velocity().Magnitude(), agent->Speed(), 0.01f);
    const int frames = WalkUntilStill(agent);
    EXPECT_LT(frames, 500);
    EXPECT_NEAR(agent->RemainingDistance(), 1, 0.01f);
    const Vector3 here = agent->Transform()->Position();
    // The height is left out because the base offset lifts the body by 1; with it the distance
    // would be about 1.41 instead of 1.
    EXPECT_NEAR(Vector3::Distance({here.x, 0, here.z}, {3, 0, 0}), 1, 0.05f);
    EXPECT_EQ(agent->NextPosition(), here);
    EXPECT_TRUE(agent->HasPath());
    Steps(5);
    EXPECT_EQ(agent->Transform()->Position(), here) << "it stays";

    // No new destination is set: the path was kept when the agent stopped short, so lowering the
    // stopping distance is enough to make it walk the last metre.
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
    // Stopping comes after the destination is set, so the agent holds a path it does not follow.
    agent->SetIsStopped(true);
    Steps(10);
    EXPECT_EQ(agent->Transform()->Position().x, 5);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());

    // Move works on a stopped agent too. From z = -7 it asks for -12, beyond the floor, and ends
    // at the walkable border near -9.5 with x unchanged.
    agent->Move({0, 0, -5});
    EXPECT_NEAR(agent->Transform()->Position().z, -9.5f, 0.35f) << "clipped at the floor's border";
    EXPECT_NEAR(agent->Transform()->Position().x, 5, 0.01f);
    Step();
    // Nothing stands between this place and the destination, so the path length equals the
    // straight distance. The step before lets the agent measure again.
    EXPECT_NEAR(agent->RemainingDistance(), Vector3::Distance(agent->Transform()->Position(), agent->Destination()), 0.01f)
        << "measured from where Move put it";

    // Letting it go resumes the kept path without another SetDestination.
    agent->SetIsStopped(false);
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->Transform()->Position().x, -5, 0.05f);

    agent->ResetPath();
    EXPECT_FALSE(agent->HasPath());
    // Without a path the remaining distance reads 0, so 0 alone does not tell an arrival from
    // having no path.
    EXPECT_EQ(agent->RemainingDistance(), 0);
}

TEST_F(NavMeshAgentTest, BadDestinationsAreRefusedWithoutFailing)
{
    auto agent = NavAgent({5, 0, -7});
    Step();
    // Emptied here so that the check further down proves that none of these refusals writes to the
    // log.
    log->Clear();
    EXPECT_FALSE(agent->SetDestination({100, 0, 100})) << "no mesh near it";
    EXPECT_FALSE(agent->SetDestination({NAN, 0, 0}));
    EXPECT_FALSE(agent->HasPath());
    // Mask 0 shuts out every area and -1 has all bits set, so the same destination is refused and
    // then accepted.
    agent->SetAreaMask(0);
    EXPECT_FALSE(agent->SetDestination({-5, 0, -7})) << "no area let through";
    agent->SetAreaMask(-1);
    EXPECT_TRUE(agent->SetDestination({-5, 0, -7}));
    agent->ResetPath();
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({-5, 0, -7})) << "disabled";
    EXPECT_TRUE(log->Entries().empty());

    // With no mesh near it, the agent is not placed and its body stays exactly where it was.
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
    // Read without a step in between: enabling alone replaces the stored (1, 5, 1) with the mesh
    // point under the body.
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
    // Asked before any step, so the agent has to notice by itself that its body is now at z = 6.
    ASSERT_TRUE(agent->SetDestination({-6, 0, 8}));
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->Transform()->Position().z, 8, 0.05f);
}

TEST_F(NavMeshAgentTest, CrossesALinkByItselfOrWaitsOnItForCompletion)
{
    auto agent = NavAgent({6, 0, 0});
    Step();
    // The link spans the gap between x = 9 and x = 14, so this target can be reached only across
    // it.
    ASSERT_TRUE(agent->SetDestination({17, 0, 0}));
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->Transform()->Position().x, 17, 0.05f) << "auto-traversal";

    agent->SetAutoTraverseOffMeshLink(false);
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    // With automatic crossing off the agent halts at the link, and its zero velocity ends the walk
    // there.
    WalkUntilStill(agent);
    ASSERT_TRUE(agent->IsOnOffMeshLink());
    const OffMeshLinkData link = agent->CurrentOffMeshLinkData();
    EXPECT_TRUE(link.valid);
    // Start and end follow the direction of travel: coming from x = 17 it enters at 14 and would
    // leave at 9.
    EXPECT_NEAR(link.startPos.x, 14, 0.01f);
    EXPECT_NEAR(link.endPos.x, 9, 0.01f);
    EXPECT_NEAR(agent->Transform()->Position().x, 14, 0.01f);
    // The body is someone else's while it waits on the link.
    agent->Transform()->SetPosition({11.5f, 3, 0});
    Steps(3);
    EXPECT_EQ(agent->Transform()->Position(), Vector3(11.5f, 3, 0));
    EXPECT_TRUE(agent->IsOnOffMeshLink());

    // Completion puts the body at the link's far end at once, from wherever other code left it,
    // and the rest of the path to x = 6 is still there to walk.
    agent->CompleteOffMeshLink();
    EXPECT_FALSE(agent->IsOnOffMeshLink());
    EXPECT_FALSE(agent->CurrentOffMeshLinkData().valid);
    EXPECT_NEAR(agent->Transform()->Position().x, 9, 0.01f);
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->Transform()->Position().x, 6, 0.05f);
}

// An agent asked for the same destination every frame (as a chaser is) must move to the bit as one
// whose every ask is new: here the second agent asks for another point first each frame.
TEST_F(NavMeshAgentTest, AskingAgainForTheSameDestinationMovesAsAFreshAsk)
{
    using Event = std::function<void(NavMeshAgent&, int frame)>;
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 target;
        // Runs on both agents at the start of each frame, before they ask for their destination,
        // so that frame's ask already meets the change.
        Event event;
    };
    const Case cases[] = {
        {"around the wall, stopping short", {-3, 0, 0}, {3, 0, 0}, [](NavMeshAgent& a, int f) { if (f == 0) a.SetStoppingDistance(1); }},
        {"moved aside on the way", {-3, 0, 2}, {3, 0, 2}, [](NavMeshAgent& a, int f) { if (f == 20) a.Move({0, 0, 1}); }},
        {"teleported on the way", {-3, 0, 0}, {3, 0, 0}, [](NavMeshAgent& a, int f) { if (f == 20) a.Transform()->SetPosition({-6, 0, 7}); }},
        {"stopped for a while", {-3, 0, 0}, {3, 0, 0}, [](NavMeshAgent& a, int f) { a.SetIsStopped(f >= 10 && f < 30); }},
        {"area mask narrowed while it stands, then widened", {6, 0, 0}, {17, 0, 0},
         [](NavMeshAgent& a, int f) {
             // Held still through frame 19. Mask 1 from frame 5 leaves only the Walkable area,
             // which rules out the link on its Jump area, until frame 40 opens all areas again.
             a.SetIsStopped(f < 20);
             if (f == 5) a.SetAreaMask(1);
             if (f == 40) a.SetAreaMask(-1);
         }},
        {"over a link", {6, 0, 0}, {17, 0, 0}, [](NavMeshAgent&, int) {}},
        {"over a link it waits on", {6, 0, 0}, {17, 0, 0},
         [](NavMeshAgent& a, int f) {
             a.SetAutoTraverseOffMeshLink(false);
             if (f == 60) a.CompleteOffMeshLink();
         }},
        {"its path reset", {-3, 0, 0}, {3, 0, 0}, [](NavMeshAgent& a, int f) { if (f == 15) a.ResetPath(); }},
        {"already there", {3, 0, 0}, {3, 0, 0}, [](NavMeshAgent&, int) {}},
    };
    // Has to differ from each target in the table; otherwise the second agent's ask would be a
    // repeat as well.
    const Vector3 decoy{-9, 0, 9};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto repeated = NavAgent(c.start);
        auto fresh = NavAgent(c.start);
        Step();
        bool walked = false;
        for (int frame = 0; frame < 150; ++frame) {
            SCOPED_TRACE(frame);
            c.event(*repeated, frame);
            c.event(*fresh, frame);
            // Rebuilding in mid-run means that anything the first agent remembers from earlier
            // asks now belongs to an old mesh.
            if (frame == 30) {
                ASSERT_TRUE(surface->BuildNavMesh());
            }
            fresh->SetDestination(decoy);
            ASSERT_EQ(repeated->SetDestination(c.target), fresh->SetDestination(c.target));
            // Compared before the step as well as after, so a difference made by the ask itself is
            // told apart from one made by walking.
            ASSERT_EQ(Bits(repeated->RemainingDistance()), Bits(fresh->RemainingDistance()));
            Step();
            ASSERT_TRUE(SameBits(repeated->Transform()->Position(), fresh->Transform()->Position()));
            ASSERT_TRUE(SameBits(repeated->Velocity(), fresh->Velocity()));
            ASSERT_TRUE(SameBits(repeated->Destination(), fresh->Destination()));
            ASSERT_EQ(Bits(repeated->RemainingDistance()), Bits(fresh->RemainingDistance()));
            ASSERT_EQ(repeated->HasPath(), fresh->HasPath());
            ASSERT_EQ(repeated->IsOnOffMeshLink(), fresh->IsOnOffMeshLink());
            // Two agents that never move would agree on everything, so each case also has to show
            // that it walked.
            walked = walked || repeated->Velocity().SqrMagnitude() > 0;
        }
        EXPECT_EQ(walked, !SameBits(c.start, c.target)) << "it walks unless it is there";
        // The fixture lives on through the whole table, so finished agents are switched off before
        // the next pair starts.
        repeated->GameObject()->SetActive(false);
        fresh->GameObject()->SetActive(false);
    }
}

TEST_F(NavMeshAgentTest, AgentsPlaceThemselvesAgainAfterARebuild)
{
    auto agent = NavAgent({-6, 0, -6});
    Step();
    ASSERT_TRUE(agent->SetDestination({-6, 0, 6}));
    Steps(5);
    // Rebuilt five frames into the walk, with no new SetDestination: the agent has to find its
    // place on the new mesh and still reach its first goal.
    ASSERT_TRUE(surface->BuildNavMesh());
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->Transform()->Position().z, 6, 0.05f);
}

} // namespace
