#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Engine::Physics {

// Triangles of a static mesh collider in its object's local space. A triangle's front face is the
// side that (b - a) x (c - a) points to; rays hit front faces only, casts and overlaps both sides.
struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<std::int32_t> indices; // three per triangle
};

} // namespace Engine::Physics
