/*
 * Checks the navigation queries against a mesh built from the small test level, then area names,
 * modifiers and the loading of area settings. A query answers with a bool and fills a hit or path
 * passed in by the caller. The bool is not uniform: true means found for sampling, edges and
 * paths, but blocked for a ray. The mesh is a snapshot, so geometry or links added by a test count
 * only after BuildNavMesh. The fixture leaves the link out, which keeps the island unreachable
 * until a test adds one.
 */
#include "GameSourceDir.h"
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshModifier.h"
#include "Engine/Nav/NavMeshSurface.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"

using namespace Engine;
using namespace Engine::Nav;
using namespace EngineTesting;

namespace {

// Recast voxelises at 1/6 m: mesh edges lie within a voxel or two of the geometry's.
constexpr float EDGE_TOLERANCE = 0.35f;

class NavMeshTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The level has to exist before the surface is made, since the mesh is built from it.
        NavLevel();
        surface = NavSurface();
    }
    std::shared_ptr<NavMeshSurface> surface;
};

TEST_F(NavMeshTest, SamplingFindsTheNearestMeshPointWithinTheRadiusOnly)
{
    ASSERT_TRUE(surface->HasData());
    NavMeshHit hit;
    // The point hovers 1 above the floor, within the radius of 1.5, so the hit lies straight below
    // and its distance is the drop in height.
    ASSERT_TRUE(NavMesh::SamplePosition({2, 1, 7}, hit, 1.5f, NavMesh::ALL_AREAS));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, 2, 0.01f);
    EXPECT_NEAR(hit.position.z, 7, 0.01f);
    EXPECT_NEAR(hit.position.y, 0, 0.2f);
    EXPECT_NEAR(hit.distance, 1 - hit.position.y, 1e-4f);
    EXPECT_EQ(hit.mask, 1 << NavMesh::WALKABLE);

    struct Case { Vector3 point; float radius; int mask; };
    // In turn: a radius too short for the drop, a point far from any mesh, an area no mesh has, a
    // zero radius, a NaN coordinate, and a point inside the wall whose nearest border is about 1
    // away.
    for (const Case& c : {Case{{2, 1, 7}, 0.8f, -1}, Case{{100, 0, 100}, 5, -1}, Case{{2, 0, 7}, 1, 1 << 5},
                          Case{{2, 0, 7}, 0, -1}, Case{{NAN, 0, 0}, 1, -1}, Case{{0, 0, 0}, 0.3f, -1}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << " " << c.point.z << " r " << c.radius);
        EXPECT_FALSE(NavMesh::SamplePosition(c.point, hit, c.radius, c.mask));
        // The same hit held a success before, so a miss has to overwrite it: the flag is cleared
        // and the position becomes infinite.
        EXPECT_FALSE(hit.hit);
        EXPECT_TRUE(std::isinf(hit.position.x));
    }
}

TEST_F(NavMeshTest, TheClosestEdgeIsTheNearestBorderOfTheWalkableArea)
{
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::FindClosestEdge({-8, 0, 8.5f}, hit, NavMesh::ALL_AREAS));
    // The floor's walkable border keeps the agent radius from the floor's edge at z = 10.
    EXPECT_NEAR(hit.position.z, 9.5f, EDGE_TOLERANCE);
    EXPECT_NEAR(hit.position.x, -8, EDGE_TOLERANCE);
    // The normal points from the border back into the walkable area, here toward -z.
    EXPECT_NEAR(hit.normal.z, -1, 0.01f);
    EXPECT_NEAR(hit.distance, 1, EDGE_TOLERANCE);

    ASSERT_TRUE(NavMesh::FindClosestEdge({-2, 0, 0}, hit, NavMesh::ALL_AREAS));
    // From x = -2 the wall's border is about 1 away, much nearer than the floor's.
    EXPECT_NEAR(hit.position.x, -1, EDGE_TOLERANCE) << "the wall's border";

    EXPECT_FALSE(NavMesh::FindClosestEdge({100, 0, 100}, hit, NavMesh::ALL_AREAS));
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavMeshTest, ARayIsStoppedByTheWallAndPassesBesideIt)
{
    NavMeshHit hit;
    // True means blocked. The ray stops near x = -1, so its length is 3 + (-1) = 2.
    EXPECT_TRUE(NavMesh::Raycast({-3, 0, 0}, {3, 0, 0}, hit, NavMesh::ALL_AREAS));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, -1, EDGE_TOLERANCE);
    EXPECT_NEAR(hit.position.z, 0, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 0.01f);
    EXPECT_NEAR(hit.distance, 3 + hit.position.x, 0.01f);

    // At z = -7 the line passes the wall's end. An unblocked ray still fills the hit, with the
    // target as position and the full length 6 as distance.
    EXPECT_FALSE(NavMesh::Raycast({-3, 0, -7}, {3, 0, -7}, hit, NavMesh::ALL_AREAS));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(hit.position.x, 3, 1e-4f);
    EXPECT_NEAR(hit.distance, 6, 0.01f);

    // Off the mesh the ray is stopped where it starts.
    EXPECT_TRUE(NavMesh::Raycast({100, 0, 100}, {101, 0, 100}, hit, NavMesh::ALL_AREAS));
    EXPECT_EQ(hit.position, Vector3(100, 0, 100));
    EXPECT_EQ(hit.distance, 0);
}

TEST_F(NavMeshTest, PathsGoAroundTheWallAndEndPartialShortOfAnIsland)
{
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, NavMesh::ALL_AREAS, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.Corners();
    // Start, two corners at the wall's end and the goal make at least four.
    ASSERT_GE(corners.size(), 4u);
    EXPECT_NEAR(corners.front().x, -3, 1e-4f);
    EXPECT_NEAR(corners.back().x, 3, 1e-4f);
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Vector3::Distance(corners[i - 1], corners[i]);
        // The first and last corners are the endpoints at z = 0, so only those between them have
        // to lie beyond the wall's end.
        if (i + 1 < corners.size()) {
            EXPECT_GT(std::abs(corners[i].z), 5.0f) << "corner " << i << " rounds the wall's end";
        }
    }
    // Each half goes 3 across and about 5.5 along, a diagonal of 6.26; twice that less 1 of slack
    // gives about 11.5.
    EXPECT_GT(length, 2 * std::sqrt(3.0f * 3.0f + 5.5f * 5.5f) - 1);

    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, -7}, {15, 0, 0}, NavMesh::ALL_AREAS, path));
    // The call succeeds although the goal is out of reach, so callers have to read the status to
    // tell a whole path from a partial one.
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(path.Corners().back().x, 9.5f, EDGE_TOLERANCE) << "the floor's border nearest the island";

    // One target is off to the side and one is 50 above the floor. Both fail, and the corners of
    // the earlier partial path have to be gone.
    for (Vector3 target : {Vector3{100, 0, 100}, Vector3{0, 50, 0}}) {
        EXPECT_FALSE(NavMesh::CalculatePath({-3, 0, 0}, target, NavMesh::ALL_AREAS, path));
        EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(path.Corners().empty());
    }
    EXPECT_FALSE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, 1 << 4, path)) << "no mesh on that area";
}

TEST_F(NavMeshTest, ALinkJoinsTheIslandAfterARebuild)
{
    NavMeshPath path;
    NavLink();
    // A link joins the mesh only when it is built, so adding the link alone would leave the island
    // cut off.
    ASSERT_TRUE(surface->BuildNavMesh());
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, -7}, {15, 0, 0}, NavMesh::ALL_AREAS, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // Either a refusal or a partial path is accepted here; only a complete one would mean that the
    // link ignored the mask.
    EXPECT_FALSE(NavMesh::CalculatePath({5, 0, -7}, {15, 0, 0}, 1 << NavMesh::WALKABLE, path) &&
                 path.Status() == NavMeshPathStatus::PathComplete)
        << "the link is on the Jump area";

    // Disabling takes the mesh out of the queries but keeps its data, so enabling brings the paths
    // back without a rebuild.
    surface->SetEnabled(false);
    EXPECT_FALSE(NavMesh::CalculatePath({5, 0, -7}, {6, 0, -7}, NavMesh::ALL_AREAS, path)) << "a disabled surface is not queried";
    surface->SetEnabled(true);
    EXPECT_TRUE(NavMesh::CalculatePath({5, 0, -7}, {6, 0, -7}, NavMesh::ALL_AREAS, path));
}

TEST_F(NavMeshTest, ARebuildTakesTheGeometryOfNow)
{
    NavMeshHit hit;
    ASSERT_FALSE(NavMesh::SamplePosition({0, 3, 25}, hit, 0.5f, NavMesh::ALL_AREAS));
    // Centred at 2.5 and 1 high, the box has its top at y = 3, the height that is sampled.
    NavBox("new floor", {0, 2.5f, 25}, {4, 1, 4});
    EXPECT_FALSE(NavMesh::SamplePosition({0, 3, 25}, hit, 0.5f, NavMesh::ALL_AREAS)) << "not before the rebuild";
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(NavMesh::SamplePosition({0, 3, 25}, hit, 0.5f, NavMesh::ALL_AREAS));
}

TEST_F(NavMeshTest, ModifiersGiveAreasByName)
{
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    // An unknown name gives -1, which must not be used as a shift count for a mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("OpenArea"), -1);
    NavMesh::SetAreaName(3, "OpenArea");
    ASSERT_EQ(NavMesh::GetAreaFromName("OpenArea"), 3);

    // The three boxes have their tops at y = 5 and stand 4 apart, so a sample of radius 0.5 on one
    // cannot pick up another.
    auto open = NavBox("open", {0, 4.5f, 30}, {6, 1, 6});
    open->GameObject()->AddComponent<NavMeshModifier>()->SetArea("OpenArea");
    auto blocked = NavBox("blocked", {10, 4.5f, 30}, {6, 1, 6});
    blocked->GameObject()->AddComponent<NavMeshModifier>()->SetArea("Not Walkable");
    auto unknown = NavBox("unknown", {20, 4.5f, 30}, {6, 1, 6});
    unknown->GameObject()->AddComponent<NavMeshModifier>()->SetArea("Swamp");
    // Emptied just before the build, so the single entry has to come from the unknown name.
    log->Clear();
    ASSERT_TRUE(surface->BuildNavMesh());
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].message, "Unknown navigation area 'Swamp'");

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 5, 30}, hit, 0.5f, 1 << 3));
    EXPECT_EQ(hit.mask, 1 << 3);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 5, 30}, hit, 0.5f, 1 << NavMesh::WALKABLE));
    EXPECT_FALSE(NavMesh::SamplePosition({10, 5, 30}, hit, 0.5f, NavMesh::ALL_AREAS));
    // An unknown area name does not remove the box from the mesh: it falls back to Walkable. Not
    // Walkable does remove it, as the sample before shows.
    ASSERT_TRUE(NavMesh::SamplePosition({20, 5, 30}, hit, 0.5f, NavMesh::ALL_AREAS));
    EXPECT_EQ(hit.mask, 1 << NavMesh::WALKABLE);
}

TEST_F(NavMeshTest, TheGameAreasLoadFromItsData)
{
    AssetDatabase database(std::make_shared<FolderAssetSource>(GAME_SOURCE_DIR "/assets"));
    ASSERT_TRUE(NavMesh::LoadAreaSettings(database));
    // The index depends on the game's data, so it is only required to lie past the three names
    // checked earlier.
    EXPECT_GE(NavMesh::GetAreaFromName("OpenArea"), 3);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);

    auto files = std::make_shared<MemoryAssetSource>();
    AssetDatabase bad(files);
    // The second entry is a number, not a name, and that spoils the whole list.
    files->Set("Settings/NavAreas.json", R"({"names": ["A", 3]})");
    log->Clear();
    EXPECT_FALSE(NavMesh::LoadAreaSettings(bad));
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].message,
              "Data error in assets/Settings/NavAreas.json at names: expected a list of at most 16 names");
    // The valid name ahead of the bad entry is not taken over either: a refused list leaves no
    // trace.
    EXPECT_EQ(NavMesh::GetAreaFromName("A"), -1);
}

TEST(NavMeshWithoutSurface, QueriesFindNothing)
{
    // This test has no fixture, so it clears the shared runtime itself, before so that no surface
    // is left from elsewhere and after for whatever runs next.
    Runtime::Reset();
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, -1));
    EXPECT_FALSE(NavMesh::FindClosestEdge({0, 0, 0}, hit, -1));
    // With no mesh at all a ray counts as blocked, just like one that starts off the mesh.
    EXPECT_TRUE(NavMesh::Raycast({0, 0, 0}, {1, 0, 0}, hit, -1));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, -1, path));
    Runtime::Reset();
}

} // namespace
