#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

constexpr float DT = 0.02f;

std::string Describe(PhysicsWorld& world, std::span<const ContactEvent> events)
{
    std::string text;
    for (const ContactEvent& e : events) {
        const char* phase = e.phase == ContactPhase::Enter ? "enter" : e.phase == ContactPhase::Stay ? "stay" : "exit";
        text += std::string(phase) + " " + std::to_string(e.a.id) + "-" + std::to_string(e.b.id) + ";";
        EXPECT_NE(world.Resolve(e.a), nullptr);
    }
    return text;
}

WorldCollider& Box(PhysicsWorld& world, Vector3 position, Vector3 size)
{
    WorldCollider& c = world.CreateCollider(ColliderShape::Box({}, size));
    c.SetPose(position, Quaternion::Identity());
    return c;
}

} // namespace

TEST(PhysicsTriggers, EnterStayExitAcrossSteps)
{
    PhysicsWorld world;
    WorldCollider& zone = Box(world, {0, 0, 0}, {2, 2, 2}); // id 1
    zone.SetTrigger(true);
    WorldCollider& mover = world.CreateCollider(ColliderShape::Sphere({}, 0.5f)); // id 2
    mover.SetPose({-3, 0, 0}, Quaternion::Identity());

    std::vector<std::string> log;
    for (float x : {-3.0f, -1.2f, 0.0f, 1.0f, 3.0f, 3.0f}) {
        mover.SetPose({x, 0, 0}, Quaternion::Identity());
        world.Step(DT);
        log.push_back(Describe(world, world.TriggerEvents()));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"", "enter 1-2;", "stay 1-2;", "stay 1-2;", "exit 1-2;", ""}));
}

TEST(PhysicsTriggers, PairsAreOrderedAndEndSilentlyWhenDisabledOrDestroyed)
{
    PhysicsWorld world;
    WorldCollider& a = Box(world, {0, 0, 0}, {1, 1, 1}); // id 1
    WorldCollider& b = Box(world, {0, 0, 0}, {1, 1, 1}); // id 2, a trigger as well
    WorldCollider& c = Box(world, {0.2f, 0, 0}, {1, 1, 1}); // id 3
    a.SetTrigger(true);
    b.SetTrigger(true);
    world.Step(DT);
    // Two triggers meet once; each trigger meets the plain collider.
    EXPECT_EQ(Describe(world, world.TriggerEvents()), "enter 1-2;enter 1-3;enter 2-3;");

    c.SetEnabled(false);
    world.Step(DT);
    EXPECT_EQ(Describe(world, world.TriggerEvents()), "stay 1-2;");
    c.SetEnabled(true);
    world.Step(DT);
    EXPECT_EQ(Describe(world, world.TriggerEvents()), "stay 1-2;enter 1-3;enter 2-3;");

    world.Destroy(b);
    world.Step(DT);
    EXPECT_EQ(Describe(world, world.TriggerEvents()), "stay 1-3;");

    // One group never pairs with itself.
    a.SetGroup(7);
    c.SetGroup(7);
    world.Step(DT);
    EXPECT_EQ(Describe(world, world.TriggerEvents()), "exit 1-3;");
}

TEST(PhysicsBodies, VelocityChangeFollowsABallisticArc)
{
    PhysicsWorld world;
    WorldBody& body = world.CreateBody();
    body.SetShape(ColliderShape::Sphere({}, 0.1f));
    body.SetPose({0, 10, 0}, Quaternion::Identity());
    body.AddForce({3, 4, 0});
    body.AddForce({0, 0, 1});
    const int steps = 50;
    for (int i = 0; i < steps; ++i) world.Step(DT);
    float t = steps * DT;
    // Semi-implicit Euler: the velocity takes each step's gravity before the position moves.
    float fall = 9.81f * DT * DT * steps * (steps + 1) / 2;
    Vector3 p = body.Position();
    EXPECT_NEAR(p.x, 3 * t, 1e-3f);
    EXPECT_NEAR(p.y, 10 + 4 * t - fall, 1e-3f);
    EXPECT_NEAR(p.z, 1 * t, 1e-3f);
    EXPECT_NEAR(body.Velocity().y, 4 - 9.81f * t, 1e-3f);
    // And the arc is the textbook one within half a step of gravity.
    EXPECT_NEAR(p.y, 10 + 4 * t - 0.5f * 9.81f * t * t, 0.5f * 9.81f * t * DT + 1e-3f);
}

TEST(PhysicsBodies, SpinKinematicAndSleep)
{
    PhysicsWorld world;
    WorldCollider& floor = Box(world, {0, -0.5f, 0}, {20, 1, 20});
    WorldBody& crate = world.CreateBody();
    crate.SetShape(ColliderShape::Box({}, {0.5f, 0.5f, 0.5f}));
    crate.SetPose({0, 1, 0}, Quaternion::Identity());
    crate.AddTorque({0, 0, -10});
    EXPECT_NEAR(crate.AngularVelocity().z, -10, 1e-5f);

    std::string collisions;
    int steps = 0;
    for (; steps < 1000 && !crate.IsSleeping(); ++steps) {
        world.Step(DT);
        collisions += Describe(world, world.CollisionEvents());
    }
    EXPECT_TRUE(crate.IsSleeping());
    EXPECT_NEAR(crate.Position().y, 0.25f, 0.02f);
    // One enter with the floor, however long it rests on it.
    EXPECT_EQ(collisions, "enter " + std::to_string(floor.Id()) + "-" + std::to_string(crate.Id()) + ";");
    crate.AddForce({0, 5, 0});
    EXPECT_FALSE(crate.IsSleeping());

    WorldBody& platform = world.CreateBody();
    platform.SetKinematic(true);
    platform.SetPose({5, 3, 0}, Quaternion::Identity());
    platform.AddForce({0, 100, 0});
    EXPECT_NEAR(platform.Velocity().y, 0, 1e-5f);
    world.Step(DT);
    world.Step(DT);
    EXPECT_NEAR(platform.Position().y, 3, 1e-5f);
}
