#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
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

TEST(PhysicsTriggers, AQuietPairIsNeverTrackedAndAListenerArrivingEntersIt)
{
    PhysicsWorld world;
    WorldCollider& zone = Box(world, {0, 0, 0}, {2, 2, 2}); // id 1
    zone.SetTrigger(true);
    zone.SetListened(false);
    WorldCollider& mover = Box(world, {0, 0, 0}, {1, 1, 1}); // id 2
    mover.SetListened(false);
    std::vector<std::string> log;
    auto step = [&] {
        world.Step(DT);
        log.push_back(Describe(world, world.TriggerEvents()));
    };
    step();                   // two quiet sides overlap: nothing
    mover.SetListened(true);  // a listener comes while they overlap: it sees them enter
    step();
    step();
    mover.SetListened(false); // its last listener leaves: the pair is forgotten without an exit
    step();
    zone.SetListened(true);   // the other side listens: enter again
    step();
    mover.SetPose({5, 0, 0}, Quaternion::Identity());
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"", "enter 1-2;", "stay 1-2;", "", "enter 1-2;", "exit 1-2;"}));
}

// Random spheres, triggers or not, listened or quiet, on a few layers, moving and changing each
// step: the pairs the pass finds are those a walk over every two colliders finds (a trigger among
// them, a listened side among them, both enabled, apart by no more than their radii), and the events
// follow from the pairs of the last step and this one.
TEST(PhysicsTriggers, PairsAreThoseWithATriggerAndAListenedSide)
{
    PhysicsWorld world;
    std::mt19937 random(11);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto somewhere = [&] { return Vector3{uniform(-6, 6), uniform(-1, 1), uniform(-6, 6)}; };
    std::vector<WorldCollider*> colliders;
    for (int i = 0; i < 60; ++i) {
        WorldCollider& c = world.CreateCollider(ColliderShape::Sphere({}, uniform(0.3f, 1.2f)));
        c.SetLayer(pick(3));
        c.SetTrigger(pick(2) == 0);
        c.SetListened(pick(3) == 0);
        c.SetPose(somewhere(), Quaternion::Identity());
        colliders.push_back(&c);
    }
    std::map<std::uint32_t, const WorldCollider*> byId;
    for (const WorldCollider* c : colliders) byId[c->Id()] = c;
    using Key = std::pair<std::uint32_t, std::uint32_t>;
    std::vector<Key> last;
    int pairsSeen = 0, exitsSeen = 0, quietTriggerPairs = 0;
    for (int round = 0; round < 40; ++round) {
        for (int k = 0; k < 8; ++k) {
            WorldCollider& c = *colliders[static_cast<std::size_t>(pick(60))];
            switch (pick(5)) {
            case 0: c.SetPose(somewhere(), Quaternion::Identity()); break;
            case 1: c.SetListened(!c.Listened()); break;
            case 2: c.SetTrigger(!c.IsTrigger()); break;
            case 3: c.SetLayer(pick(3)); break;
            default: c.SetEnabled(!c.Enabled()); break;
            }
        }
        world.Step(DT);

        std::vector<Key> now;
        for (std::size_t i = 0; i < colliders.size(); ++i)
            for (std::size_t j = i + 1; j < colliders.size(); ++j) {
                const WorldCollider& a = *colliders[i];
                const WorldCollider& b = *colliders[j];
                if (!a.Enabled() || !b.Enabled() || !(a.IsTrigger() || b.IsTrigger())) continue;
                if (!(a.Listened() || b.Listened())) continue;
                if ((a.Position() - b.Position()).Magnitude() > a.Shape().radius + b.Shape().radius) continue;
                now.push_back({a.Id(), b.Id()});
                if (!(a.Listened() && b.Listened())) ++quietTriggerPairs;
            }
        // Enter or stay for each pair now; exit for a pair gone apart whose sides are both enabled
        // and one of them listened.
        std::map<Key, std::string> events;
        for (const Key& key : now)
            events[key] = std::find(last.begin(), last.end(), key) != last.end() ? "stay" : "enter";
        for (const Key& key : last) {
            const WorldCollider& a = *byId[key.first];
            const WorldCollider& b = *byId[key.second];
            if (std::find(now.begin(), now.end(), key) == now.end() && a.Enabled() && b.Enabled() &&
                (a.Listened() || b.Listened()))
                events[key] = "exit";
        }
        std::string expected;
        for (const auto& [key, phase] : events)
            expected += phase + " " + std::to_string(key.first) + "-" + std::to_string(key.second) + ";";
        ASSERT_EQ(Describe(world, world.TriggerEvents()), expected) << "round " << round;
        pairsSeen += static_cast<int>(now.size());
        exitsSeen += static_cast<int>(std::count_if(events.begin(), events.end(),
                                                    [](const auto& e) { return e.second == "exit"; }));
        last = std::move(now);
    }
    EXPECT_GT(exitsSeen, 10);
    EXPECT_GT(pairsSeen, 200);
    EXPECT_GT(quietTriggerPairs, 20); // pairs with a quiet side, not only listened with listened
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

// Colliders never pair with each other, however they overlap and move, while a body pairs with a
// collider of any layer, the last one (its bit is the sign bit) included.
TEST(PhysicsBodies, OnlyBodiesPairWithCollidersOfEveryLayer)
{
    for (int layer : {0, 9, 31}) {
        PhysicsWorld world;
        WorldCollider& ground = Box(world, {0, -0.5f, 0}, {4, 1, 4});
        ground.SetLayer(layer);
        std::vector<WorldCollider*> crowd;
        for (int i = 0; i < 6; ++i) {
            crowd.push_back(&Box(world, {10.0f + 0.3f * i, 1, 0}, {1, 2, 1}));
            crowd.back()->SetLayer(i % 2 ? layer : 0);
        }
        WorldBody& crate = world.CreateBody();
        crate.SetShape(ColliderShape::Box({}, {0.5f, 0.5f, 0.5f}));
        crate.SetPose({0, 0.5f, 0}, Quaternion::Identity());
        std::string collisions;
        for (int step = 0; step < 60; ++step) {
            for (std::size_t i = 0; i < crowd.size(); ++i) // a crowd shuffling over each other
                crowd[i]->SetPose({10.0f + 0.3f * static_cast<float>(i) + 0.07f * static_cast<float>(step % 5), 1, 0},
                                  Quaternion::Identity());
            world.Step(DT);
            collisions += Describe(world, world.CollisionEvents());
        }
        EXPECT_EQ(collisions, "enter " + std::to_string(ground.Id()) + "-" + std::to_string(crate.Id()) + ";")
            << "layer " << layer;
        EXPECT_NEAR(crate.Position().y, 0.25f, 0.02f) << "layer " << layer;
    }
}

// A collider moved while no dynamic body is in the world (only a kinematic or a disabled one, or
// none) meets the dynamic body that comes later where it stands then: one made, a kinematic one turned
// dynamic, one enabled, and one made after the first was destroyed. And one moved while a dynamic
// body is there meets it at once. The colliders are made at the origin and placed far from it, so
// a box left where it was made pairs with nothing.
TEST(PhysicsBodies, CollidersMovedWithoutADynamicBodyMeetOneArrivingLater)
{
    enum class Arrival { Made, TurnedDynamic, Enabled };
    const Vector3 spot{30, 0, 0};
    for (Arrival arrival : {Arrival::Made, Arrival::TurnedDynamic, Arrival::Enabled}) {
        PhysicsWorld world;
        WorldCollider& ground = Box(world, spot + Vector3{0, -10, 0}, {4, 1, 4});
        WorldCollider& wall = Box(world, spot + Vector3{20, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
        auto slide = [&](WorldCollider& c, Vector3 from, Vector3 to) { // in steps wider than any margin
            for (int step = 0; step <= 10; ++step) {
                c.SetPose(from + (to - from) * (static_cast<float>(step) / 10.0f), Quaternion::Identity());
                world.Step(DT);
            }
        };
        auto crateAt = [&](WorldBody& body) {
            body.SetShape(ColliderShape::Box({}, {0.5f, 0.5f, 0.5f}));
            body.SetPose(spot + Vector3{0, 0.5f, 0}, Quaternion::Identity());
        };
        WorldBody* waiting = nullptr;
        if (arrival != Arrival::Made) {
            waiting = &world.CreateBody();
            crateAt(*waiting);
            if (arrival == Arrival::TurnedDynamic) waiting->SetKinematic(true);
            else waiting->SetEnabled(false);
        }
        slide(ground, spot + Vector3{0, -10, 0}, spot + Vector3{0, -0.5f, 0});
        for (int round = 0; round < 2; ++round) {
            const auto label = "arrival " + std::to_string(static_cast<int>(arrival)) + ", round " + std::to_string(round);
            WorldBody* crate = waiting;
            if (round == 1 || arrival == Arrival::Made)
                crateAt(*(crate = &world.CreateBody()));
            else if (arrival == Arrival::TurnedDynamic)
                crate->SetKinematic(false);
            else
                crate->SetEnabled(true);
            std::string collisions;
            for (int step = 0; step < 40; ++step) {
                world.Step(DT);
                collisions += Describe(world, world.CollisionEvents());
            }
            EXPECT_EQ(collisions, "enter " + std::to_string(ground.Id()) + "-" + std::to_string(crate->Id()) + ";") << label;
            EXPECT_NEAR(crate->Position().y, 0.25f, 0.02f) << label;
            // The crate rests (awake, its box still): the wall sliding against it finds it.
            collisions.clear();
            for (int step = 0; step <= 10; ++step) {
                wall.SetPose(spot + Vector3{20.0f - 19.55f * static_cast<float>(step) / 10.0f, 0.25f, 0}, Quaternion::Identity());
                world.Step(DT);
                collisions += Describe(world, world.CollisionEvents());
            }
            EXPECT_EQ(collisions, "enter " + std::to_string(wall.Id()) + "-" + std::to_string(crate->Id()) + ";") << label;
            // Gone again: the ground and the wall wander off and back with no dynamic body about.
            world.Destroy(*crate);
            wall.SetPose(spot + Vector3{20, 0.25f, 0}, Quaternion::Identity());
            slide(ground, spot + Vector3{0, -8, 0}, spot + Vector3{0, -0.5f, 0});
        }
    }
}
