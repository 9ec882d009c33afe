#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

// Capsules of radius 0.3 and height 1.8 (a core segment of half length 0.6); boxes of size 1 have a
// 1 cm margin, so their core is 0.49 and their edges are rounded by 1 cm.
ColliderShape Capsule(int direction = 1) { return ColliderShape::Capsule({}, 0.3f, 1.8f, direction); }
ColliderShape Cube(float size = 1) { return ColliderShape::Box({}, {size, size, size}); }

std::shared_ptr<TriangleMesh> Tetrahedron()
{
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    mesh->indices = {0, 1, 2, 0, 1, 3, 0, 2, 3, 1, 2, 3};
    return mesh;
}

std::shared_ptr<TriangleMesh> FloorQuad()
{
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

struct Placed {
    ColliderShape shape;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
};

struct OverlapCase {
    std::string name;
    Placed a, b;
    bool overlaps;
};

const float DIAGONAL = std::sqrt(2.0f);
const Quaternion TILT = Quaternion::AngleAxis(45, {0, 0, 1});
// A point at distance d from the top of the core segment of an upright capsule at the origin, across
// the axis of a capsule tilted by TILT through it.
Vector3 BesideTip(float d)
{
    Vector3 across = Vector3::Cross(TILT * Vector3{0, 1, 0}, {0, 0, 1}).Normalized();
    if (across.y < 0) across = across * -1.0f; // upwards, so the tip is the upright core's nearest point
    return Vector3{0, 0.6f, 0} + across * d;
}

std::vector<OverlapCase> Cases()
{
    // Edge to edge: a cube turned 45 degrees about z has its top core edge at 0.49 * sqrt(2).
    const float edge = 0.49f * DIAGONAL;
    return {
        {"capsules side by side, 1 cm apart", {Capsule(), {}}, {Capsule(), {0.61f, 0, 0}}, false},
        {"capsules side by side, touching", {Capsule(), {}}, {Capsule(), {0.6f, 0, 0}}, true},
        {"capsules end to end, touching", {Capsule(), {}}, {Capsule(), {0, 1.8f, 0}}, true},
        {"capsules end to end, 1 cm apart", {Capsule(), {}}, {Capsule(), {0, 1.81f, 0}}, false},
        {"capsules crossing", {Capsule(), {}}, {Capsule(0), {0, 0.3f, 0.59f}}, true},
        {"capsules crossing, 1 cm apart", {Capsule(), {}}, {Capsule(0), {0, 0.3f, 0.61f}}, false},
        {"capsules parallel, shifted along the axis", {Capsule(), {}}, {Capsule(), {0.5f, 1.0f, 0}}, true},
        {"capsule inside a capsule", {ColliderShape::Capsule({}, 1, 4), {}}, {ColliderShape::Capsule({}, 0.1f, 0.5f), {0.2f, 0.3f, 0}}, true},
        {"tilted capsule beside the tip", {Capsule(), {}}, {Capsule(), BesideTip(0.59f), TILT}, true},
        {"tilted capsule 1 cm past the tip", {Capsule(), {}}, {Capsule(), BesideTip(0.61f), TILT}, false},

        {"capsule against a box face", {Cube(), {}}, {Capsule(), {0.8f, 0, 0}}, true},
        {"capsule 1 cm off a box face", {Cube(), {}}, {Capsule(), {0.81f, 0, 0}}, false},
        // The box edge is rounded: 0.305 from the core edge overlaps, 0.312 does not (a sharp edge would).
        {"capsule at a rounded box edge", {Cube(), {}}, {Capsule(), {0.49f + 0.305f / DIAGONAL, 0, 0.49f + 0.305f / DIAGONAL}}, true},
        {"capsule just past a rounded box edge", {Cube(), {}}, {Capsule(), {0.49f + 0.312f / DIAGONAL, 0, 0.49f + 0.312f / DIAGONAL}}, false},
        {"capsule lying on a box", {Cube(), {}}, {Capsule(2), {0, 0.8f, 0}}, true},
        {"capsule lying 2 cm above a box", {Cube(), {}}, {Capsule(2), {0, 0.82f, 0}}, false},
        {"capsule inside a box", {Cube(4), {}}, {Capsule(), {0.5f, 0, 0}}, true},

        // The enemy's hit boxes: chest and head stacked face to face.
        {"boxes stacked, touching", {ColliderShape::Box({}, {0.7f, 0.6f, 0.4f}), {0, 1.1f, 0}}, {ColliderShape::Box({}, {0.7f, 0.4f, 0.4f}), {0, 1.6f, 0}}, true},
        {"boxes stacked, 1 mm apart", {ColliderShape::Box({}, {0.7f, 0.6f, 0.4f}), {0, 1.1f, 0}}, {ColliderShape::Box({}, {0.7f, 0.4f, 0.4f}), {0, 1.601f, 0}}, false},
        {"turned box edge against a face", {Cube(), {}}, {Cube(), {1.2f, 0, 0}, Quaternion::AngleAxis(45, {0, 1, 0})}, true},
        {"turned box edge off a face", {Cube(), {}}, {Cube(), {1.206f, 0, 0}, Quaternion::AngleAxis(45, {0, 1, 0})}, false},
        {"box edges crossing", {Cube(), {}, TILT}, {Cube(), {0, 2 * edge + 0.015f, 0}, Quaternion::AngleAxis(45, {1, 0, 0})}, true},
        {"box edges crossing, apart", {Cube(), {}, TILT}, {Cube(), {0, 2 * edge + 0.025f, 0}, Quaternion::AngleAxis(45, {1, 0, 0})}, false},
        {"box inside a box", {Cube(4), {}}, {Cube(0.2f), {0.5f, 0.5f, 0.5f}}, true},

        {"convex mesh into a box", {ColliderShape::Mesh(Tetrahedron(), true), {}}, {Cube(), {1.2f, 0.5f, 0.5f}}, true},
        {"convex mesh beside a box", {ColliderShape::Mesh(Tetrahedron(), true), {}}, {Cube(), {1.6f, 0.5f, 0.5f}}, false},
        {"box resting on a triangle floor", {ColliderShape::Mesh(FloorQuad()), {}}, {Cube(), {0, 0.5f, 0}}, true},
        {"box 1 cm above a triangle floor", {ColliderShape::Mesh(FloorQuad()), {}}, {Cube(), {0, 0.51f, 0}}, false},
    };
}

} // namespace

// A trigger pair forms when the two shapes overlap, whichever of them is the trigger.
TEST(ShapeOverlap, TriggerPairsFollowTheShapesExactly)
{
    for (const OverlapCase& c : Cases()) {
        for (bool firstIsTrigger : {true, false}) {
            PhysicsWorld world;
            WorldCollider& a = world.CreateCollider(c.a.shape);
            a.SetPose(c.a.position, c.a.rotation);
            WorldCollider& b = world.CreateCollider(c.b.shape);
            b.SetPose(c.b.position, c.b.rotation);
            (firstIsTrigger ? a : b).SetTrigger(true);
            world.Step(0.02f);
            EXPECT_EQ(world.TriggerEvents().size(), c.overlaps ? 1u : 0u)
                << c.name << (firstIsTrigger ? " (first is the trigger)" : " (second is the trigger)");
        }
    }
}

// A box query meets a collider exactly where a box collider of that size would.
TEST(ShapeOverlap, OverlapBoxAgreesWithTheBoxCollider)
{
    for (const OverlapCase& c : Cases()) {
        if (c.a.shape.type != ShapeType::Box) continue;
        PhysicsWorld world;
        WorldCollider& b = world.CreateCollider(c.b.shape);
        b.SetPose(c.b.position, c.b.rotation);
        WorldCollider* found[2] = {};
        int count = world.OverlapBox(c.a.position, c.a.shape.size * 0.5f, c.a.rotation, -1,
                                     QueryTriggerInteraction::Collide, found);
        EXPECT_EQ(count, c.overlaps ? 1 : 0) << c.name;
    }
}
