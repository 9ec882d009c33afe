#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/GripPoint.h"
#include "Game/Gameplay/Player/Movement/GripUseCases.h"
#include "Game/Gameplay/Player/Movement/JumpUseCases.h"
#include "Game/Gameplay/Player/Movement/NavMeshUseCases.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"

using namespace Engine;
using namespace EngineTesting;
using Game::Core::GripUseCases;
using Game::Core::JumpUseCases;
using Game::Core::NavMeshUseCases;

namespace {

// A component to run the routines on, as the scene's routine host does.
class Host final : public Component {};

class AgentMovementTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NavLevel();
        NavSurface();
        host = GameObject::Create("RoutineHost")->AddComponent<Host>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Nav::NavMesh::SetAreaName(3, "");
    }

    std::shared_ptr<Host> host;
    int completions = 0;
    Action<> Completion() { return Action<>([this] { ++completions; }); }
};

TEST_F(AgentMovementTest, ParabolaAndAreaMaskArithmetic)
{
    EXPECT_FLOAT_EQ(JumpUseCases::GetParabolaYOffset(0.5f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(JumpUseCases::GetParabolaYOffset(0.25f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(JumpUseCases::GetParabolaYOffset(0.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(JumpUseCases::GetParabolaYOffset(1.0f, 3.0f), 0.0f);

    Nav::NavMesh::SetAreaName(3, "OpenArea");
    EXPECT_EQ(NavMeshUseCases::GetAreaMask("OpenArea"), 8);
    EXPECT_EQ(NavMeshUseCases::GetAreaMask("Nowhere"), 0); // no area, not area 31
    EXPECT_EQ(log->Messages(LogLevel::Error), std::vector<std::string>{"Unknown navigation area 'Nowhere'"});
    EXPECT_EQ(NavMeshUseCases::GetAreaMask(-1), -1);
    EXPECT_EQ(NavMeshUseCases::GetAreaMask(34), 4);
}

TEST_F(AgentMovementTest, AParabolaJumpPlacesTheBodyUntilItsLastStepBelowTheEndThenHandsBack)
{
    auto agent = NavAgent({0, 0, -8});
    agent->SetBaseOffset(0.5f);
    Step();
    const Vector3 start = agent->Transform()->Position();
    const Vector3 destination{4, 0, -8};
    const Vector3 end = destination + Vector3(0, 0.5f, 0);
    host->StartRoutine(JumpUseCases::ParabolaJump(agent, destination, 2.0f, 1.0f, Completion()));
    EXPECT_FALSE(agent->Enabled()); // the first step ran inside the call, at t = 0
    EXPECT_EQ(agent->Transform()->Position(), start);
    std::vector<Vector3> placed;
    while (completions == 0 && placed.size() < 100) {
        placed.push_back(agent->Transform()->Position());
        Step(0.02f);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(agent->Enabled());
    // Frame k placed t = 0.02 k; t sums in floats, so the last step below 1 is the 49th or 50th.
    ASSERT_GE(placed.size(), 50u);
    ASSERT_LE(placed.size(), 51u);
    const Vector3 half = placed[25];
    EXPECT_NEAR(half.x, Vector3::Lerp(start, end, 0.5f).x, 1e-3f);
    EXPECT_NEAR(half.y, Vector3::Lerp(start, end, 0.5f).y + 2.0f, 1e-3f);
    EXPECT_LT(placed.back().x, end.x); // never placed on the end itself
}

TEST_F(AgentMovementTest, ALinearMoveReachesTheDestinationWithoutTheBaseOffset)
{
    auto agent = NavAgent({0, 0, -8});
    Step();
    host->StartRoutine(JumpUseCases::LinearMove(agent, {2, 0, -8}, 1.0f, Completion()));
    Steps(25, 0.02f); // 0.5 s
    EXPECT_NEAR(agent->Transform()->Position().x, 1.0f, 0.05f);
    EXPECT_FALSE(agent->Enabled());
    Steps(30, 0.02f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(agent->Enabled());
    EXPECT_NEAR(Vector3::Distance(agent->Transform()->Position(), {2, 0, -8}), 0.0f, 0.15f); // on the mesh below

    // Without duration it stands on the destination at once.
    host->StartRoutine(JumpUseCases::LinearMove(agent, {3, 0, -8}, 0.0f, Completion()));
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(Vector3::Distance(agent->Transform()->Position(), {3, 0, -8}), 0.0f, 0.15f);
}

TEST_F(AgentMovementTest, AFallWithGravityLandsAndGivesTheBodyBackToItsAgent)
{
    auto agent = NavAgent({-5, 0, -8});
    agent->SetStoppingDistance(0.5f);
    Step();
    agent->Transform()->SetPosition({-5, 3, -8}); // killed in mid-air
    host->StartRoutine(NavMeshUseCases::MoveWithGravityRoutine(agent, {-5, 0, -8}, Completion(), -9.8f));
    EXPECT_FALSE(agent->Enabled());
    float lowest = 3.0f;
    for (int i = 0; i < 200 && completions == 0; ++i) {
        Step(0.02f);
        lowest = std::min(lowest, agent->Transform()->Position().y);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(agent->Enabled());
    EXPECT_LT(agent->Transform()->Position().y, 0.25f);
    EXPECT_GT(lowest, -0.5f); // it stopped on the floor
}

TEST_F(AgentMovementTest, AFallThatNeverLandsNearItsDestinationGivesUpAfterItsTimeOut)
{
    auto agent = NavAgent({-5, 0, -8});
    agent->SetStoppingDistance(0.5f);
    Step();
    agent->Transform()->SetPosition({-5, 3, -8});
    // The destination lies on the island across the gap: the body lands on the floor, never there.
    host->StartRoutine(NavMeshUseCases::MoveWithGravityRoutine(agent, {16, 0, 0}, Completion(), -9.8f));
    Steps(145, 0.02f); // 2.9 s
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(agent->Enabled());
    Steps(10, 0.02f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(agent->Enabled());
    EXPECT_NEAR(agent->Transform()->Position().y, 0.0f, 0.15f); // on the mesh below
    EXPECT_NEAR(agent->Transform()->Position().x, -5.0f, 0.15f);
}

TEST_F(AgentMovementTest, JumpPositionsAndReachability)
{
    Step(); // the surface builds at its start
    Vector3 jump;
    EXPECT_TRUE(JumpUseCases::TryGetJumpPosition({-5, 0.3f, -8}, -1, jump)); // on the mesh
    EXPECT_NEAR(jump.y, 0.0f, 0.15f);

    // Over the gap beside the island: the nearest mesh edge next to a surface within 10.
    ASSERT_TRUE(JumpUseCases::TryGetJumpPosition({11.5f, 0, 0}, -1, jump));
    EXPECT_NEAR(Vector3::Distance(jump, {11.5f, 0, 0}), 2.0f, 0.1f);
    EXPECT_FALSE(JumpUseCases::TryGetJumpPosition({60, 0, 60}, -1, jump));
    EXPECT_EQ(jump, Vector3::Zero());

    EXPECT_TRUE(NavMeshUseCases::IsPointReachable({-5, 0, -8}, {5, 0, -8}, -1));
    ASSERT_TRUE(JumpUseCases::TryGetJumpPosition({-5, 0.3f, -8}, -1, jump));
    EXPECT_FALSE(NavMeshUseCases::IsPointReachable({-5, 0, -8}, {16, 0, 0}, -1)); // the island: partial path
    EXPECT_TRUE(NavMeshUseCases::IsPointInAreaMask(jump, -1));
    EXPECT_FALSE(NavMeshUseCases::IsPointInAreaMask({11.5f, 0, 0}, -1));
}

// The mesh is built up to a voxel (0.1) above the walkable tops: a body standing on the floor is
// in the area below it, one standing clearly above the mesh is not.
TEST_F(AgentMovementTest, ABodyStandingOnTheFloorIsInTheAreaOfTheMeshAboveIt)
{
    Step();
    Nav::NavMeshHit hit;
    ASSERT_TRUE(Nav::NavMesh::SamplePosition({-5, 0, -8}, hit, 1.0f, -1));
    const float mesh = hit.position.y;
    for (const float floor : {0.0f, mesh - 0.1f, mesh})
        EXPECT_TRUE(NavMeshUseCases::IsPointInAreaMask({-5, floor, -8}, -1)) << floor << " under a mesh at " << mesh;
    EXPECT_FALSE(NavMeshUseCases::IsPointInAreaMask({-5, mesh + 0.2f, -8}, -1));
    EXPECT_FALSE(NavMeshUseCases::IsPointInAreaMask({-5, -0.3f, -8}, -1));
}

TEST_F(AgentMovementTest, ParabolaClearance)
{
    // The wall stands across x = 0 up to y = 2.
    EXPECT_FALSE(JumpUseCases::IsParabolaPathClear({-3, 0.5f, 0}, {3, 0.5f, 0}, 1.0f, 10, 0.2f, -1));
    EXPECT_TRUE(JumpUseCases::IsParabolaPathClear({-3, 0.5f, 0}, {3, 0.5f, 0}, 3.0f, 10, 0.2f, 1 << 5));
    EXPECT_TRUE(JumpUseCases::IsParabolaPathClear({-3, 0.5f, 0}, {3, 0.5f, 0}, 1.0f, -1, 0.2f, -1));
    // Without points between, the two ends are tested (and nothing throws in a frame).
    EXPECT_TRUE(JumpUseCases::IsParabolaPathClear({-3, 0.5f, 0}, {3, 0.5f, 0}, 1.0f, 0, 0.2f, -1));
    EXPECT_FALSE(JumpUseCases::IsParabolaPathClear({-3, 0.5f, 0}, {0, 1, 0}, 1.0f, 0, 0.2f, -1));
    EXPECT_FALSE(JumpUseCases::IsParabolaPathClear({0, 1, 0}, {3, 0.5f, 0}, 1.0f, 0, 0.2f, -1));

    EXPECT_FALSE(JumpUseCases::IsParabolaPathClearWithOffset({-3, 0.5f, 0}, {3, 0.5f, 0}, 1.0f, 10, 0.2f, 0.0f, -1));
    EXPECT_TRUE(JumpUseCases::IsParabolaPathClearWithOffset({-3, 0.5f, 0}, {3, 0.5f, 0}, 1.0f, 10, 0.2f, 2.0f, -1));
    EXPECT_TRUE(JumpUseCases::IsParabolaPathClearWithOffset({-3, 0.5f, 0}, {3, 0.5f, 0}, 1.0f, 0, 0.2f, 0.0f, -1));
}

TEST_F(AgentMovementTest, GripReservesAndClearGripReleasesThePoint)
{
    using Corvel::Objects::GripAPI;
    auto enemy = GameObject::Create("Imp")->AddComponent<Corvel::Entities::SceneEntity>();
    auto held = std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Game::Gameplay::GripPoint>>>();
    GripAPI::AddGripPoint(*enemy, held);
    auto isGrip = std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(true);
    GripAPI::AddIsGrip(*enemy, isGrip);
    auto reload = std::make_shared<Corvel::Elements::Timer>(2.0f, false);
    reload->SetTime(2.0f);
    GripAPI::AddGripReloadTimer(*enemy, reload);

    GripUseCases::ClearGrip(*enemy->Source()); // nothing held: nothing changes
    EXPECT_TRUE(isGrip->Value());
    EXPECT_FALSE(reload->IsPlaying());

    auto point = GameObject::Create("Ledge")->AddComponent<Game::Gameplay::GripPoint>();
    GripUseCases::Grip(*enemy->Source(), point);
    EXPECT_EQ(held->Value(), point);
    EXPECT_FALSE(point->IsFree());
    EXPECT_EQ(point->Entity(), enemy);

    GripUseCases::ClearGrip(*enemy->Source());
    EXPECT_TRUE(point->IsFree());
    EXPECT_EQ(point->Entity(), nullptr);
    EXPECT_EQ(held->Value(), nullptr);
    EXPECT_FALSE(isGrip->Value());
    EXPECT_TRUE(reload->IsPlaying());
    EXPECT_FLOAT_EQ(reload->GetTime(), 0.0f);

    point->ClearEnemy(); // a free point stays free
    EXPECT_TRUE(point->IsFree());
}

class JumpPositionTest : public EngineTest {};

TEST_F(JumpPositionTest, AnEdgePointAtTheWorldOriginIsFound)
{
    // A floor placed so that its walkable edge (4 voxels of 1/6 m in from its side, a tenth above
    // its top) runs along x = 0 at height 0.
    NavBox("floor", {5.0f - 4.0f / 6.0f, -0.6f, 0}, {10, 1, 10});
    NavSurface();
    Vector3 jump{1, 1, 1};
    ASSERT_TRUE(JumpUseCases::TryGetJumpPosition({-2, 0, 0}, -1, jump));
    EXPECT_EQ(jump, Vector3::Zero()) << jump.x << " " << jump.y << " " << jump.z;
}

} // namespace
