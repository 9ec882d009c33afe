#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Vector3.h"

namespace Engine::Rendering {

// The shape a mesh renderer draws, in its object's local space. There are no art assets, so a
// mesh is a unit primitive (box and plane 1 x 1, sphere of diameter 1, capsule 1 wide and 2 tall,
// all centred on the origin; the plane faces +y) or triangles given as data (level geometry).
enum class MeshShape { Box = 0, Sphere = 1, Capsule = 2, Plane = 3, Triangles = 4 };

class Mesh : public virtual Engine::Object {
public:
    Mesh() = default;
    explicit Mesh(MeshShape shape) : _shape(shape) {}
    Mesh(std::vector<Engine::Vector3> vertices, std::vector<std::int32_t> triangles)
        : _shape(MeshShape::Triangles), _vertices(std::move(vertices)), _triangles(std::move(triangles)) {}

    MeshShape Shape() const noexcept { return _shape; }
    // Only for Triangles: the vertices and three indices per triangle.
    const std::vector<Engine::Vector3>& Vertices() const noexcept { return _vertices; }
    const std::vector<std::int32_t>& Triangles() const noexcept { return _triangles; }

    static void Register(Engine::TypeBuilder<Mesh> type) {
        type.Field("shape", &Mesh::_shape).Field("vertices", &Mesh::_vertices).Field("triangles", &Mesh::_triangles);
    }

private:
    MeshShape _shape = MeshShape::Box;
    std::vector<Engine::Vector3> _vertices;
    std::vector<std::int32_t> _triangles;
};

} // namespace Engine::Rendering
