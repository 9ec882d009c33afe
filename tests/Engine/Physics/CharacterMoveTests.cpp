#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

constexpr float DT = 0.02f;

std::shared_ptr<TriangleMesh> Ramp(float startX, float run, float angle, float halfWidth, float z)
{
    // A plane rising from (startX, 0) toward +x by tan(angle) per unit.
    float rise = run * std::tan(angle * 3.14159265f / 180);
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{startX, 0, z - halfWidth}, {startX, 0, z + halfWidth}, {startX + run, rise, z + halfWidth},
                      {startX + run, rise, z - halfWidth}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// A level: a floor with its top at y = 0, a wall at x 4.5..5.5, a 60 and a 30 degree ramp, two kerbs.
struct Level : ::testing::Test {
    PhysicsWorld world;
    WorldCollider* floor;
    WorldCollider* wall;
    WorldCollider* hero;
    CharacterMotion motion; // slope 45, step 0.3, skin 0.08
    std::vector<CharacterContact> contacts;
    float verticalSpeed = 0;
    bool grounded = false;

    WorldCollider& Box(Vector3 position, Vector3 size)
    {
        WorldCollider& c = world.CreateCollider(ColliderShape::Box({}, size));
        c.SetPose(position, Quaternion::Identity());
        return c;
    }

    void SetUp() override
    {
        floor = &Box({0, -0.5f, 0}, {60, 1, 60});
        wall = &Box({5, 2, 0}, {1, 4, 40});
        world.CreateCollider(ColliderShape::Mesh(Ramp(-8, 4, 60, 2, 10)));
        world.CreateCollider(ColliderShape::Mesh(Ramp(-8, 8, 30, 2, 20)));
        Box({-6, 0.1f, -10}, {1, 0.2f, 4});  // a kerb to step over
        Box({-6, 0.25f, -20}, {1, 0.5f, 4}); // too high to step
        hero = &world.CreateCollider(ColliderShape::Capsule({0, 1, 0}, 0.5f, 2));
    }

    void Place(Vector3 feet) { hero->SetPose(feet, Quaternion::Identity()); }

    // One game frame as the movement code drives it: gravity, pressed down while grounded.
    int Frame(Vector3 velocity)
    {
        verticalSpeed = grounded && verticalSpeed < 0 ? -1.0f : verticalSpeed - 9.81f * DT;
        int flags = world.MoveCharacter(*hero, Vector3(velocity.x, verticalSpeed, velocity.z) * DT, motion, contacts);
        grounded = (flags & CollisionBelow) != 0;
        return flags;
    }
};

} // namespace

TEST_F(Level, FallsLandsAndStaysGrounded)
{
    Place({0, 3, 0});
    int frames = 0;
    while (!grounded && frames < 200) {
        Frame({});
        ++frames;
    }
    ASSERT_TRUE(grounded);
    EXPECT_GT(frames, 30); // about 0.78 s to fall 3 m
    EXPECT_LT(frames, 45);
    EXPECT_NEAR(hero->Position().y, motion.skinWidth, 0.01f);
    ASSERT_FALSE(contacts.empty());
    EXPECT_EQ(contacts.back().collider, floor);
    EXPECT_NEAR(contacts.back().normal.y, 1, 1e-3f);

    for (int i = 0; i < 50; ++i) EXPECT_TRUE(Frame({}) & CollisionBelow);
    EXPECT_NEAR(hero->Position().y, motion.skinWidth, 0.01f);
}

TEST_F(Level, SlidesAlongAWall)
{
    Place({3, 0.08f, 0});
    bool wallTouched = false;
    for (int i = 0; i < 100; ++i) {
        int flags = Frame({3, 0, 3});
        for (const CharacterContact& c : contacts)
            if (c.collider == wall) {
                wallTouched = true;
                EXPECT_NEAR(c.normal.x, -1, 1e-3f);
            }
        EXPECT_TRUE(flags & CollisionBelow);
    }
    EXPECT_TRUE(wallTouched);
    Vector3 p = hero->Position();
    // The skin is kept along the move, so a slanted approach ends a little closer than the skin.
    EXPECT_GT(p.x, 4.5f - 0.5f - motion.skinWidth - 1e-3f);
    EXPECT_LT(p.x, 4.5f - 0.5f - motion.skinWidth * 0.5f);
    EXPECT_NEAR(p.z, 6.0f, 0.05f); // the depth part of the move goes on unhindered
    EXPECT_NEAR(p.y, motion.skinWidth, 0.01f);
    // The last contact of a frame is the ground, as the movement code reads it.
    EXPECT_EQ(contacts.back().collider, floor);
}

TEST_F(Level, StopsAtATooSteepSlopeAndClimbsAWalkableOne)
{
    Place({-10, 0.08f, 10});
    for (int i = 0; i < 150; ++i) Frame({3, 0, 0});
    EXPECT_LT(hero->Position().x, -8.0f);
    EXPECT_LT(hero->Position().y, 0.2f);

    motion.slopeLimit = 70;
    for (int i = 0; i < 40; ++i) Frame({3, 0, 0}); // not over the top of the ramp
    EXPECT_GT(hero->Position().y, 1.0f);

    motion.slopeLimit = 45;
    Place({-10, 0.08f, 20});
    grounded = false;
    for (int i = 0; i < 100; ++i) Frame({3, 0, 0});
    Vector3 p = hero->Position();
    EXPECT_GT(p.x, -6.0f);
    // Resting on the slope: the lower sphere keeps radius + skin from the plane.
    float rad = 30 * 3.14159265f / 180;
    EXPECT_NEAR(p.y, (p.x + 8) * std::tan(rad) + (0.5f + motion.skinWidth) / std::cos(rad) - 0.5f, 0.03f);
}

TEST_F(Level, StepsOverAKerbButNotAHigherOne)
{
    Place({-8, 0.08f, -10});
    for (int i = 0; i < 100; ++i) Frame({3, 0, 0});
    EXPECT_GT(hero->Position().x, -4.0f);
    EXPECT_NEAR(hero->Position().y, motion.skinWidth, 0.02f);

    Place({-8, 0.08f, -20});
    for (int i = 0; i < 100; ++i) Frame({3, 0, 0});
    // Its lower sphere rests against the block's top edge.
    EXPECT_LT(hero->Position().x, -6.5f - std::sqrt(0.25f - 0.08f * 0.08f));
    EXPECT_GT(hero->Position().x, -6.5f - 0.5f - motion.skinWidth - 1e-3f);
}

TEST_F(Level, PushesOutOfAColliderItStartsIn)
{
    Place({0, -0.3f, 0});
    Frame({});
    EXPECT_GT(hero->Position().y, 0.0f);
    EXPECT_TRUE(grounded);
}

// Box steps in front of a capsule walking at 1, 3 and 6 m/s: with the step offset 0.3, every step
// lower than it is walked up, whatever the speed and the capsule's radius (its rounded bottom first
// meets the step's edge, too steep to stand on), and a higher one stops it.
TEST(CharacterMoveSteps, ClimbsEveryStepBelowTheOffsetAndNoHigherOneAtAnySpeed)
{
    const CharacterMotion motion; // slope 45, step 0.3, skin 0.08
    std::vector<CharacterContact> contacts;
    for (float radius : {0.3f, 0.5f})
        for (float height : {0.1f, 0.2f, 0.25f, 0.29f, 0.35f, 0.45f})
            for (float speed : {1.0f, 3.0f, 6.0f}) {
                SCOPED_TRACE(testing::Message() << "radius " << radius << ", step " << height << ", speed " << speed);
                PhysicsWorld world;
                world.CreateCollider(ColliderShape::Box({}, {60, 1, 60})).SetPose({0, -0.5f, 0}, Quaternion::Identity());
                world.CreateCollider(ColliderShape::Box({}, {20, height, 4}))
                    .SetPose({10, height / 2, 0}, Quaternion::Identity());
                WorldCollider& hero = world.CreateCollider(ColliderShape::Capsule({0, 0.9f, 0}, radius, 1.8f));
                hero.SetPose({-2, motion.skinWidth, 0}, Quaternion::Identity());
                float verticalSpeed = 0;
                bool grounded = true;
                for (int i = 0; i < 150; ++i) { // 3 m at 1 m/s
                    verticalSpeed = grounded && verticalSpeed < 0 ? -1.0f : verticalSpeed - 9.81f * DT;
                    grounded = world.MoveCharacter(hero, Vector3(speed, verticalSpeed, 0) * DT, motion, contacts) &
                               CollisionBelow;
                    ASSERT_TRUE(grounded || i == 0);
                }
                if (height < motion.stepOffset) {
                    EXPECT_NEAR(hero.Position().x, -2 + speed * 150 * DT, 1e-3f);
                    EXPECT_NEAR(hero.Position().y, height + motion.skinWidth, 0.01f);
                } else {
                    EXPECT_LT(hero.Position().x, 0.0f); // its axis short of the edge
                    EXPECT_NEAR(hero.Position().y, motion.skinWidth, 0.01f);
                }
            }
}
