#pragma once

#include <memory>

#include "Engine/Math/Vector3.h"
#include "Engine/Physics/TriangleMesh.h"

namespace Engine::Physics {

enum class ShapeType { Box, Sphere, Capsule, Mesh };

// A collider's shape in its object's local space, before the object's scale.
// Scale applies as colliders usually take it: a box per axis, a sphere by the largest axis, a capsule's
// radius by the larger of the two cross axes and its height by its own axis, a mesh per vertex.
// Sizes are taken by absolute value and never below MIN_SIZE, so a bad size still gives a tiny shape.
struct ColliderShape {
    static constexpr float MIN_SIZE = 1e-4f;

    ShapeType type = ShapeType::Box;
    Vector3 center;                 // box, sphere, capsule
    Vector3 size{1.0f, 1.0f, 1.0f}; // box: full size
    float radius = 0.5f;            // sphere, capsule
    float height = 2.0f;            // capsule: full height, caps included
    int direction = 1;              // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const TriangleMesh> mesh;
    bool convex = false;            // mesh: its convex hull instead of its triangles

    static ColliderShape Box(Vector3 center, Vector3 size)
    {
        ColliderShape s;
        s.type = ShapeType::Box;
        s.center = center;
        s.size = size;
        return s;
    }
    static ColliderShape Sphere(Vector3 center, float radius)
    {
        ColliderShape s;
        s.type = ShapeType::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
    static ColliderShape Capsule(Vector3 center, float radius, float height, int direction = 1)
    {
        ColliderShape s;
        s.type = ShapeType::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        return s;
    }
    static ColliderShape Mesh(std::shared_ptr<const TriangleMesh> mesh, bool convex = false)
    {
        ColliderShape s;
        s.type = ShapeType::Mesh;
        s.mesh = std::move(mesh);
        s.convex = convex;
        return s;
    }
};

} // namespace Engine::Physics
