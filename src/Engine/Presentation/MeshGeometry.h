#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine::Presentation {

// Triangles to draw, three vertices each, with a normal per vertex.
struct MeshGeometry {
    struct Vertex {
        Engine::Vector3 position;
        Engine::Vector3 normal;
    };
    std::vector<Vertex> vertices;

    // The unit primitive of a shape (see Engine::Rendering::MeshShape); Triangles gives none.
    static MeshGeometry Primitive(Engine::Rendering::MeshShape shape);
    // A data mesh with a flat normal per triangle; triangles that name a missing vertex are left
    // out and counted in `skipped`.
    static MeshGeometry FromTriangles(const std::vector<Engine::Vector3>& vertices,
                                      const std::vector<std::int32_t>& triangles, int& skipped);
};

} // namespace Engine::Presentation
