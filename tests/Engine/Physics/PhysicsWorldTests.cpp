/*
 * Drives a PhysicsWorld through ray, sphere and box casts, overlap and closest-point queries, and
 * compares the results with values worked out by hand. The fixture tests share one small scene
 * that is rebuilt for each test, so a collider moved, disabled or destroyed in one does not affect
 * the next. Creation order matters there, because ids settle ties between equal distances and the
 * order of overlap results. The shape tests build worlds of their own to check bounds, scaling and
 * mesh sides. The last test has no fixed answers: it changes a random scene round after round and
 * checks each query against a brute-force walk or against a filtered query of all layers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

// Every bit is set, so each layer's bit passes the mask; a mask of 0 passes none.
constexpr int ALL = -1;
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Compares axis by axis with an absolute tolerance. A NaN component fails, since EXPECT_NEAR needs
// the difference to compare as within the tolerance.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A small scene along +x at height 1: a trigger, a wall, a ball, and two crates side by side.
struct Scene : ::testing::Test {
    PhysicsWorld world;
    // Plain pointers into `world`, filled by SetUp. They have to stay valid while further
    // colliders are created, and one must not be used after its collider is passed to Destroy.
    WorldCollider* floor;
    WorldCollider* trigger;
    WorldCollider* wall;
    WorldCollider* ball;
    WorldCollider* crateNear; // created later, so the higher id of the two crates
    WorldCollider* crateFar;

    // The shape is centred on the collider's own origin, so `position` is the middle of the box: x
    // 5 with size 1 spans 4.5 to 5.5.
    WorldCollider& Box(Vector3 position, Vector3 size, int layer = 0)
    {
        WorldCollider& c = world.CreateCollider(ColliderShape::Box({}, size));
        c.SetPose(position, Quaternion::Identity());
        c.SetLayer(layer);
        return c;
    }

    // The order of creation is part of the scene: the floor gets the lowest id, then the trigger,
    // the wall and the ball, and the overlap tests expect that order back.
    void SetUp() override
    {
        // The centre at y -0.5 with height 1 puts the top at y 0, one unit below the rays cast at
        // height 1, so they run along the floor without hitting it.
        floor = &Box({0, -0.5f, 0}, {40, 1, 40});
        trigger = &Box({2, 1, 0}, {1, 1, 1});
        trigger->SetTrigger(true);
        wall = &Box({5, 1, 0}, {1, 2, 2}, 1);
        ball = &world.CreateCollider(ColliderShape::Sphere({}, 0.5f));
        ball->SetPose({10, 1, 0}, Quaternion::Identity());
        ball->SetLayer(2);
        // Same distance along the ray: the older one must come first.
        crateFar = &Box({15, 1, 0.4f}, {1, 1, 1}, 3);
        crateNear = &Box({15, 1, -0.4f}, {1, 1, 1}, 3);
    }
};

} // namespace

TEST_F(Scene, RaycastFirstHitFollowsTriggerMode)
{
    WorldHit hit;
    // ASSERT ends the test on a miss, so `hit` is read only after a query has filled it. The
    // trigger's near face is at 2 - 0.5 = 1.5.
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {1, 0, 0}, 100, ALL, QueryTriggerInteraction::UseGlobal, hit));
    EXPECT_EQ(hit.collider, trigger);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);

    // The direction has length 3, yet the expected distance is still 4.5: distances are in world
    // units, not multiples of the vector passed in.
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {3, 0, 0}, 100, ALL, QueryTriggerInteraction::Ignore, hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    ExpectNear(hit.point, {4.5f, 1, 0});
    ExpectNear(hit.normal, {-1, 0, 0});

    // The world setting decides only for UseGlobal. With it off, UseGlobal passes through to the
    // wall, while an explicit Collide still finds the trigger.
    world.SetQueriesHitTriggers(false);
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {1, 0, 0}, 100, ALL, QueryTriggerInteraction::UseGlobal, hit));
    EXPECT_EQ(hit.collider, wall);
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {1, 0, 0}, 100, ALL, QueryTriggerInteraction::Collide, hit));
    EXPECT_EQ(hit.collider, trigger);

    // The trigger starts at 1.5, just beyond the maximum of 1.4.
    EXPECT_FALSE(world.Raycast({0, 1, 0}, {1, 0, 0}, 1.4f, ALL, QueryTriggerInteraction::Collide, hit));
}

TEST_F(Scene, RaycastAllIsOrderedByDistanceThenId)
{
    std::array<WorldHit, 10> hits;
    // An infinite maximum distance is valid input. The five hits are everything but the floor.
    int n = world.RaycastAll({0, 1, 0}, {1, 0, 0}, INF, ALL, QueryTriggerInteraction::Collide, hits);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(hits[0].collider, trigger);
    EXPECT_EQ(hits[1].collider, wall);
    EXPECT_EQ(hits[2].collider, ball);
    EXPECT_NEAR(hits[2].distance, 9.5f, 1e-4f);
    EXPECT_EQ(hits[3].collider, crateFar);
    EXPECT_EQ(hits[4].collider, crateNear);
    // Both crates have their near face at x 14.5, and both cover z 0 (-0.1 to 0.9 and -0.9 to
    // 0.1), so the distances tie and only the id orders them.
    EXPECT_NEAR(hits[3].distance, hits[4].distance, 1e-5f);

    // The mask leaves out the wall's layer; a short buffer keeps the nearest.
    int mask = ~(1 << 1);
    std::array<WorldHit, 2> two;
    // With the wall masked out and the trigger ignored, the ball and both crates remain. The
    // buffer holds two, so the farther entry that loses the tie by id is dropped.
    n = world.RaycastAll({0, 1, 0}, {1, 0, 0}, INF, mask, QueryTriggerInteraction::Ignore, two);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(two[0].collider, ball);
    EXPECT_EQ(two[1].collider, crateFar);
}

TEST_F(Scene, RayStartingInsideAConvexColliderDoesNotHitIt)
{
    WorldHit hit;
    // The ray starts at the wall's centre. The mask lets in layers 1 and 2, so the wall is a
    // candidate and is passed over for starting inside it, not for its layer.
    ASSERT_TRUE(world.Raycast({5, 1, 0}, {1, 0, 0}, 100, 1 << 1 | 1 << 2, QueryTriggerInteraction::Ignore, hit));
    EXPECT_EQ(hit.collider, ball);
}

TEST_F(Scene, SphereCastStopsAtContactAndReportsStartOverlaps)
{
    WorldHit hit;
    ASSERT_TRUE(world.SphereCast({0, 1, 0}, 0.5f, {1, 0, 0}, 100, ALL, QueryTriggerInteraction::Ignore, hit));
    EXPECT_EQ(hit.collider, wall);
    // The distance is how far the sphere's centre travels: the face at 4.5 less the radius 0.5.
    // The contact point lies on the face itself.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    ExpectNear(hit.point, {4.5f, 1, 0});
    ExpectNear(hit.normal, {-1, 0, 0});

    // Starting inside the trigger: reported first, at distance 0 with no contact point.
    std::array<WorldHit, 10> hits;
    // From x 2 the wall is met after 4.5 - 0.25 - 2 = 2.25 and the ball after 9.5 - 0.25 - 2 =
    // 7.25. The crates would need 12.25, beyond the limit of 10, which leaves three hits.
    int n = world.SphereCastAll({2, 1, 0}, 0.25f, {1, 0, 0}, 10, ALL, QueryTriggerInteraction::Collide, hits);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(hits[0].collider, trigger);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point.x, 0.0f);
    // With no contact to take a normal from, a start overlap reports the reverse of the cast
    // direction.
    ExpectNear(hits[0].normal, {-1, 0, 0});
    EXPECT_EQ(hits[1].collider, wall);
    EXPECT_NEAR(hits[1].distance, 2.25f, 1e-3f);
    EXPECT_EQ(hits[2].collider, ball);
    EXPECT_NEAR(hits[2].distance, 7.25f, 1e-3f);
}

TEST_F(Scene, GrazingSphereCastIsPrecise)
{
    // Passing just below the top of the ball: first contact where the circles meet.
    WorldHit hit;
    ASSERT_TRUE(world.SphereCast({0, 1.9f, 0}, 0.5f, {1, 0, 0}, 100, 1 << 2, QueryTriggerInteraction::Ignore, hit));
    // The centres are 0.9 apart in height and touch when 1.0 apart (0.5 + 0.5), so the horizontal
    // gap at contact is sqrt(1 - 0.81), about 0.436, and the distance about 9.564.
    float expected = 10 - std::sqrt(1.0f - 0.9f * 0.9f);
    EXPECT_NEAR(hit.distance, expected, 2e-3f);
    // The radii are equal, so the contact is midway between the two centres: half the gap before x
    // 10, and y (1.9 + 1) / 2 = 1.45.
    ExpectNear(hit.point, {10 - std::sqrt(1.0f - 0.81f) * 0.5f, 1.45f, 0}, 2e-3f);
}

TEST_F(Scene, BoxCastTakesItsOrientation)
{
    // A long thin box, swept toward +z past the wall (x 4.5..5.5, z -1..1).
    std::array<WorldHit, 4> hits;
    Vector3 half{2, 0.1f, 0.1f};
    // The wall's near face is at z -1, 4 units from the start. The box reaches 0.1 ahead of its
    // centre, giving 3.9; after the turn it reaches 2 ahead, giving 2.0.
    int n = world.BoxCastAll({5, 1, -5}, half, {0, 0, 1}, Quaternion::Identity(), 10, 1 << 1,
                             QueryTriggerInteraction::Ignore, hits);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(hits[0].distance, 3.9f, 1e-3f);
    ExpectNear(hits[0].normal, {0, 0, -1});

    // Turned a quarter about y, its long side leads.
    n = world.BoxCastAll({5, 1, -5}, half, {0, 0, 1}, Quaternion::AngleAxis(90, Vector3::Up()), 10, 1 << 1,
                         QueryTriggerInteraction::Ignore, hits);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(hits[0].distance, 2.0f, 1e-3f);

    WorldHit first;
    // The turned box needs 2.0 to make contact, so a limit of 1.9 misses.
    EXPECT_FALSE(world.BoxCast({5, 1, -5}, half, {0, 0, 1}, Quaternion::AngleAxis(90, Vector3::Up()), 1.9f, 1 << 1,
                               QueryTriggerInteraction::Ignore, first));
}

TEST_F(Scene, OverlapsAreOrderedByIdAndCapped)
{
    std::array<WorldCollider*, 10> found{};
    // The floor's top, the trigger's face at x 2.5 and the wall's face at x 4.5 are all exactly 1
    // from the centre, so distance cannot explain the order; only the ids can.
    int n = world.OverlapSphere({3.5f, 1, 0}, 1.6f, ALL, QueryTriggerInteraction::Collide, found);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(found[0], floor);
    EXPECT_EQ(found[1], trigger);
    EXPECT_EQ(found[2], wall);

    std::array<WorldCollider*, 2> capped{};
    // When the buffer is too small, the lowest ids are kept and the count returned is the number
    // written, not the number found.
    n = world.OverlapSphere({3.5f, 1, 0}, 1.6f, ALL, QueryTriggerInteraction::Collide, capped);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(capped[1], trigger);

    n = world.OverlapSphere({3.5f, 1, 0}, 1.6f, ALL, QueryTriggerInteraction::Ignore, found);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(found[1], wall);

    // A sphere that only nearly touches finds nothing.
    EXPECT_FALSE(world.CheckSphere({3.9f, 1, 0}, 0.59f, 1 << 1, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(world.CheckSphere({3.9f, 1, 0}, 0.61f, 1 << 1, QueryTriggerInteraction::Ignore));
}

TEST_F(Scene, OverlapBoxTakesItsOrientation)
{
    std::array<WorldCollider*, 10> found{};
    // 3 long in x, thin in z: misses the ball beside it until turned.
    Vector3 half{1.5f, 0.2f, 0.2f};
    // Unturned, the box comes no nearer than z 1.0, while the ball ends at z 0.5. Turned, it
    // reaches z -0.3 and covers the ball's centre.
    EXPECT_EQ(world.OverlapBox({10, 1, 1.2f}, half, Quaternion::Identity(), 1 << 2, QueryTriggerInteraction::Ignore,
                               found),
              0);
    ASSERT_EQ(world.OverlapBox({10, 1, 1.2f}, half, Quaternion::AngleAxis(90, Vector3::Up()), 1 << 2,
                               QueryTriggerInteraction::Ignore, found),
              1);
    EXPECT_EQ(found[0], ball);
}

TEST_F(Scene, BadInputGivesNoResult)
{
    std::array<WorldHit, 4> hits;
    std::array<WorldCollider*, 4> found{};
    WorldHit hit;
    auto q = QueryTriggerInteraction::Collide;
    Vector3 o{0, 1, 0}, d{1, 0, 0};
    // Each call spoils one argument of a query that would otherwise find something, so an empty
    // result comes from the rejected value and not from an empty part of the scene.
    EXPECT_FALSE(world.Raycast({NaN, 1, 0}, d, 100, ALL, q, hit));
    EXPECT_FALSE(world.Raycast(o, {0, 0, 0}, 100, ALL, q, hit));
    EXPECT_FALSE(world.Raycast(o, {NaN, 0, 0}, 100, ALL, q, hit));
    EXPECT_FALSE(world.Raycast(o, d, NaN, ALL, q, hit));
    EXPECT_FALSE(world.Raycast(o, d, -5, ALL, q, hit));
    EXPECT_FALSE(world.Raycast(o, d, 0, ALL, q, hit));
    EXPECT_FALSE(world.Raycast(o, d, 100, 0, q, hit));
    EXPECT_EQ(world.RaycastAll(o, d, 100, 0, q, hits), 0);
    EXPECT_FALSE(world.SphereCast(o, 0, d, 100, ALL, q, hit));
    EXPECT_FALSE(world.SphereCast(o, -1, d, 100, ALL, q, hit));
    EXPECT_FALSE(world.SphereCast(o, NaN, d, 100, ALL, q, hit));
    EXPECT_EQ(world.SphereCastAll(o, 0.5f, d, 100, 0, q, hits), 0);
    EXPECT_EQ(world.BoxCastAll(o, {0, 1, 1}, d, Quaternion::Identity(), 100, ALL, q, hits), 0);
    EXPECT_EQ(world.BoxCastAll(o, {1, -1, 1}, d, Quaternion::Identity(), 100, ALL, q, hits), 0);
    EXPECT_EQ(world.BoxCastAll(o, {1, 1, 1}, d, {NaN, 0, 0, 1}, 100, ALL, q, hits), 0);
    // The point lies inside the trigger and triggers are included, so a zero radius is refused
    // rather than treated as a point test.
    EXPECT_FALSE(world.CheckSphere({2, 1, 0}, 0, ALL, q));
    EXPECT_FALSE(world.CheckSphere({2, 1, NaN}, 1, ALL, q));
    EXPECT_EQ(world.OverlapSphere({2, 1, 0}, -1, ALL, q, found), 0);
    EXPECT_EQ(world.OverlapSphere({2, 1, 0}, 1, 0, q, found), 0);
    EXPECT_EQ(world.OverlapBox({2, 1, 0}, {0, 0, 0}, Quaternion::Identity(), ALL, q, found), 0);
    EXPECT_EQ(world.OverlapBox({2, 1, 0}, {1, 1, 1}, Quaternion::Identity(), ALL, q, std::span<WorldCollider*>()), 0);
    // A zero quaternion is taken as no rotation rather than rejected.
    EXPECT_EQ(world.OverlapBox({2, 1, 0}, {0.1f, 0.1f, 0.1f}, Quaternion(), ALL, q, found), 1);
}

TEST_F(Scene, DisabledAndDestroyedCollidersAreNotReported)
{
    WorldHit hit;
    wall->SetEnabled(false);
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {1, 0, 0}, 100, ALL, QueryTriggerInteraction::Ignore, hit));
    EXPECT_EQ(hit.collider, ball);
    wall->SetEnabled(true);
    // The ref has to be taken while the ball still exists; after Destroy it is the only thing the
    // test may still use to ask about it.
    ObjectRef ref = ball->Ref();
    world.Destroy(*ball);
    EXPECT_EQ(world.Resolve(ref), nullptr);
    EXPECT_EQ(world.Resolve(wall->Ref()), wall);
    std::array<WorldHit, 10> hits;
    // The enabled wall is back, the ball is gone and the trigger is ignored, which leaves the wall
    // and two crates.
    EXPECT_EQ(world.RaycastAll({0, 1, 0}, {1, 0, 0}, 100, ALL, QueryTriggerInteraction::Ignore, hits), 3);
    // A later collider takes the freed slot but not the old id.
    WorldCollider& again = world.CreateCollider(ColliderShape::Sphere({}, 1));
    // The slot alone does not identify a collider: the new one sits in the same slot, and the old
    // ref must still resolve to nothing.
    EXPECT_EQ(again.Ref().slot, ref.slot);
    EXPECT_EQ(world.Resolve(ref), nullptr);
}

TEST_F(Scene, MovedAndRescaledColliderIsFoundWhereItIs)
{
    WorldHit hit;
    // The radius becomes 0.5 * 2 = 1, so the near side is at 3 - 1 = 2. The query also shows that
    // a move takes effect without any further call.
    ball->SetPose({3, 1, 0}, Quaternion::Identity(), {2, 1, 1}); // radius scales by the largest axis
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {1, 0, 0}, 100, 1 << 2, QueryTriggerInteraction::Ignore, hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
    // A pose with NaN is ignored.
    ball->SetPose({NaN, 0, 0}, Quaternion::Identity(), {2, 1, 1});
    ExpectNear(ball->Position(), {3, 1, 0});
}

TEST(PhysicsWorldShapes, BoundsAndClosestPoint)
{
    PhysicsWorld world;
    // The shape's own centre is 1 above the collider's origin, so the bounds run from y 0 to 2.
    // The z size 2 * 2 = 4 turns onto x, giving 10 - 2 to 10 + 2.
    WorldCollider& box = world.CreateCollider(ColliderShape::Box({0, 1, 0}, {2, 2, 2}));
    box.SetPose({10, 0, 0}, Quaternion::AngleAxis(90, Vector3::Up()), {1, 1, 2});
    Vector3 min, max;
    box.GetBounds(min, max);
    // Turned a quarter, the doubled z becomes x.
    ExpectNear(min, {8, 0, -1});
    ExpectNear(max, {12, 2, 1});
    ExpectNear(box.ClosestPoint({20, 1, 0}), {12, 1, 0});
    ExpectNear(box.ClosestPoint({10, 1, 0}), {10, 1, 0}); // inside: the point itself

    // The height of 3 is the full length including the round ends, so the capsule reaches 1.5 each
    // way along y, not 1.5 plus the radius.
    WorldCollider& capsule = world.CreateCollider(ColliderShape::Capsule({}, 0.5f, 3, 1));
    capsule.SetPose({0, 0, 0}, Quaternion::Identity());
    capsule.GetBounds(min, max);
    ExpectNear(min, {-0.5f, -1.5f, -0.5f});
    ExpectNear(max, {0.5f, 1.5f, 0.5f});
    ExpectNear(capsule.ClosestPoint({0, 5, 0}), {0, 1.5f, 0});
    ExpectNear(capsule.ClosestPoint({3, 0.5f, 0}), {0.5f, 0.5f, 0});

    // Sizes count by absolute value, and a zero size still makes a (tiny) shape.
    WorldCollider& negative = world.CreateCollider(ColliderShape::Sphere({}, -2));
    negative.GetBounds(min, max);
    EXPECT_NEAR(max.x - min.x, 4, 1e-4f);
    WorldCollider& zero = world.CreateCollider(ColliderShape::Box({}, {0, 1, 1}));
    zero.GetBounds(min, max);
    EXPECT_LT(max.x - min.x, 1e-3f);
}

TEST(PhysicsWorldShapes, MeshHitsFrontFacesForRaysAndBothForCasts)
{
    // A 10 x 10 floor quad at y = 0 facing up, scaled by its object.
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // The winding sets the facing: for 0, 2, 1 the cross product of the edges from vertex 0 points
    // to +y. Reversing it would make the downward ray below miss.
    mesh->indices = {0, 2, 1, 0, 3, 2, 0, 1, 99}; // the last triangle is out of range and left out
    PhysicsWorld world;
    WorldCollider& floor = world.CreateCollider(ColliderShape::Mesh(mesh));
    floor.SetPose({0, 0, 0}, Quaternion::Identity(), {5, 1, 5});

    WorldHit hit;
    ASSERT_TRUE(world.Raycast({4, 3, 4}, {0, -1, 0}, 10, ALL, QueryTriggerInteraction::Ignore, hit));
    EXPECT_EQ(hit.collider, &floor);
    EXPECT_NEAR(hit.distance, 3, 1e-4f);
    ExpectNear(hit.normal, {0, 1, 0});
    // The ray meets the quad from behind and passes through. The next one starts at x 6, outside
    // the edge at 5.
    EXPECT_FALSE(world.Raycast({0, -3, 0}, {0, 1, 0}, 10, ALL, QueryTriggerInteraction::Ignore, hit));
    EXPECT_FALSE(world.Raycast({6, 3, 0}, {0, -1, 0}, 10, ALL, QueryTriggerInteraction::Ignore, hit));

    // The same approach from below does hit when it is a sphere, stopping one radius short: 3 -
    // 0.5 = 2.5.
    ASSERT_TRUE(world.SphereCast({0, -3, 0}, 0.5f, {0, 1, 0}, 10, ALL, QueryTriggerInteraction::Ignore, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_TRUE(world.CheckSphere({1, 0.4f, 1}, 0.5f, ALL, QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(world.CheckSphere({1, 0.6f, 1}, 0.5f, ALL, QueryTriggerInteraction::Ignore));
    ExpectNear(floor.ClosestPoint({7, 2, 0}), {5, 0, 0});
}

// Queries walk one tree of collider boxes per layer. Through moves (small and far), layer, shape and
// trigger changes, disabling, destroying and creating, an overlap finds exactly the live colliders
// that a walk over all of them finds, and a masked query gives the query of every layer filtered.
TEST(PhysicsWorldLayers, MaskedQueriesAgreeWithTheFilteredQueryOfEveryLayer)
{
    constexpr int LAYERS = 6;
    PhysicsWorld world;
    // A fixed seed makes a failing round repeat on the same standard library; the distributions
    // may give other values on another one.
    std::mt19937 random(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    auto somewhere = [&] { return Vector3{uniform(-12, 12), uniform(0, 4), uniform(-12, 12)}; };
    std::vector<WorldCollider*> colliders;
    auto create = [&] {
        WorldCollider& c = world.CreateCollider(pick(2) ? ColliderShape::Sphere({}, 0.5f)
                                                        : ColliderShape::Box({}, {1, 2, 1}));
        c.SetLayer(static_cast<int>(pick(LAYERS)));
        c.SetPose(somewhere(), Quaternion::Identity());
        colliders.push_back(&c);
    };
    for (int i = 0; i < 120; ++i) create();

    // Larger than the 120 colliders alive at each query, so no result is cut short. A capped query
    // of all layers could not be filtered into the masked one.
    std::array<WorldCollider*, 200> masked{};
    std::array<WorldHit, 200> everyHit, maskedHit;
    auto q = QueryTriggerInteraction::Collide;
    int compared = 0;
    for (int round = 0; round < 80; ++round) {
        for (int k = 0; k < 12; ++k) {
            WorldCollider& c = *colliders[pick(colliders.size())];
            switch (pick(7)) {
            case 0: c.SetPose(somewhere(), Quaternion::Identity()); break;
            case 1: c.SetPose(c.Position() + Vector3{0.03f, 0, 0}, c.Rotation()); break; // within the refit margin
            case 2: c.SetLayer(static_cast<int>(pick(LAYERS))); break;
            case 3: c.SetEnabled(!c.Enabled()); break;
            case 4: c.SetTrigger(!c.IsTrigger()); break;
            case 5: c.SetListened(!c.Listened()); break; // queries see quiet colliders alike
            // The new shape is a sphere whatever the old one was, so boxes come back only through
            // `create`.
            default: c.SetShape(ColliderShape::Sphere({}, uniform(0.2f, 2))); break;
            }
        }
        const std::size_t gone = pick(colliders.size());
        // The pointer is dropped from the list straight after Destroy, before anything reads
        // through it. Creating one in its place keeps the count at 120 and reuses freed places.
        world.Destroy(*colliders[gone]);
        colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(gone));
        create();

        // A few layers, or most of them.
        const int few = (1 << pick(LAYERS)) | (1 << pick(LAYERS));
        const int mask = round % 2 == 0 ? few : ((1 << LAYERS) - 1) & ~(1 << pick(LAYERS));
        auto inMask = [&](const WorldCollider* c) { return ((1 << c->Layer()) & mask) != 0; };
        const Vector3 center = somewhere();
        std::vector<WorldCollider*> expected, actual;
        // Spheres and upright 1 x 2 x 1 boxes, by hand.
        auto touches = [&](const WorldCollider* c) {
            const Vector3 p = c->Position();
            if (c->Shape().type == ShapeType::Sphere) return (p - center).Magnitude() <= c->Shape().radius + 5;
            const Vector3 half = c->Shape().size * 0.5f;
            // Clamping gives the point of the box nearest to the centre, or the centre itself when
            // it is inside, where the distance is 0.
            const Vector3 nearest{std::clamp(center.x, p.x - half.x, p.x + half.x),
                                  std::clamp(center.y, p.y - half.y, p.y + half.y),
                                  std::clamp(center.z, p.z - half.z, p.z + half.z)};
            return (nearest - center).Magnitude() <= 5;
        };
        for (WorldCollider* c : colliders)
            if (c->Enabled() && inMask(c) && touches(c)) expected.push_back(c);
        // OverlapSphere returns results by id, so after this sort the comparison checks the order
        // as well as the set.
        std::sort(expected.begin(), expected.end(), [](auto* a, auto* b) { return a->Id() < b->Id(); });
        const int m = world.OverlapSphere(center, 5, mask, q, masked);
        actual.assign(masked.begin(), masked.begin() + m);
        ASSERT_EQ(actual, expected) << "overlap, round " << round;
        compared += m;

        const Vector3 direction{uniform(-1, 1), uniform(-0.1f, 0.1f), uniform(-1, 1)};
        expected.clear();
        actual.clear();
        // There is no hand calculation for rays: the unmasked result, filtered in hit order, is
        // the reference. An error common to both queries would not show here.
        const int hits = world.RaycastAll(center, direction, INF, ALL, q, everyHit);
        for (int i = 0; i < hits; ++i)
            if (inMask(everyHit[i].collider)) expected.push_back(everyHit[i].collider);
        const int maskedHits = world.RaycastAll(center, direction, INF, mask, q, maskedHit);
        for (int i = 0; i < maskedHits; ++i) actual.push_back(maskedHit[i].collider);
        ASSERT_EQ(actual, expected) << "ray, round " << round;
        compared += maskedHits;
    }
    EXPECT_GT(compared, 300); // the scene is dense enough for the comparison to mean something
}
