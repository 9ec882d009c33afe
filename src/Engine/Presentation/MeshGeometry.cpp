/*
 * Builds plain triangle lists, three vertices per triangle with no index buffer, so one plain
 * array draw can use them. The fixed shapes come from two generators, a box made of quads and a
 * ringed sphere that a capsule stretches, while data meshes are expanded index by index. Every
 * generator appends to the vector it is given, and shared corners are repeated because each vertex
 * carries its own normal.
 */
#include "Engine/Presentation/MeshGeometry.h"

#include <cmath>

namespace Engine::Presentation {

namespace {

using Vertex = MeshGeometry::Vertex;
constexpr float PI = 3.14159265358979f;

// Splits into a, b, c and a, c, d, so the corners must follow the edge round; crossing them would
// leave a gap and an overlap.
void Quad(std::vector<Vertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n)
{
    out.insert(out.end(), {{a, n}, {b, n}, {c, n}, {a, n}, {c, n}, {d, n}});
}

void Box(std::vector<Vertex>& out)
{
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            // Indexes x, y, z as an array. With axis 1 and side 0.5, n is (0, 1, 0), u is half of
            // z, v half of x, and the face's centre is (0, 0.5, 0).
            Vector3 n{0, 0, 0}, u{0, 0, 0}, v{0, 0, 0};
            (&n.x)[axis] = side * 2.0f;
            (&u.x)[(axis + 1) % 3] = 0.5f;
            (&v.x)[(axis + 2) % 3] = 0.5f;
            const Vector3 centre = n * 0.5f;
            Quad(out, centre - u - v, centre + u - v, centre + u + v, centre - u + v, n);
        }
}

// Rings of a sphere of radius 0.5, from the top; a capsule splits it at the equator and moves
// the halves apart by `stretch`, which makes the band between them its side.
void Rounded(std::vector<Vertex>& out, float stretch)
{
    constexpr int SLICES = 24;
    constexpr int STACKS = 16;
    struct Ring {
        float y, radius, offset, ny, nr;
    };
    std::vector<Ring> rings;
    for (int i = 0; i <= STACKS; ++i) {
        const float phi = PI * static_cast<float>(i) / STACKS;
        const float ny = std::cos(phi), nr = std::sin(phi);
        const float offset = i < STACKS / 2 ? stretch : (i > STACKS / 2 ? -stretch : stretch);
        rings.push_back({0.5f * ny, 0.5f * nr, offset, ny, nr});
        // The equator is stored twice, once per half, so the side gets straight walls. With
        // stretch 0.5 the rings run from y = 1 to y = -1; with 0 the second ring would only add
        // empty triangles.
        if (i == STACKS / 2 && stretch != 0.0f) rings.push_back({0.5f * ny, 0.5f * nr, -stretch, ny, nr});
    }
    auto at = [](const Ring& r, int slice) {
        const float theta = 2.0f * PI * static_cast<float>(slice) / SLICES;
        const Vector3 n{r.nr * std::cos(theta), r.ny, r.nr * std::sin(theta)};
        return Vertex{{r.radius * std::cos(theta), r.y + r.offset, r.radius * std::sin(theta)}, n};
    };
    for (std::size_t i = 0; i + 1 < rings.size(); ++i)
        for (int s = 0; s < SLICES; ++s) {
            const Vertex a = at(rings[i], s), b = at(rings[i], s + 1);
            const Vertex c = at(rings[i + 1], s + 1), d = at(rings[i + 1], s);
            out.insert(out.end(), {a, b, c, a, c, d});
        }
}

} // namespace

MeshGeometry MeshGeometry::Primitive(Engine::Rendering::MeshShape shape)
{
    MeshGeometry mesh;
    switch (shape) {
    case Engine::Rendering::MeshShape::Box: Box(mesh.vertices); break;
    case Engine::Rendering::MeshShape::Sphere: Rounded(mesh.vertices, 0.0f); break;
    case Engine::Rendering::MeshShape::Capsule: Rounded(mesh.vertices, 0.5f); break;
    case Engine::Rendering::MeshShape::Plane:
        Quad(mesh.vertices, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0});
        break;
    case Engine::Rendering::MeshShape::Triangles: break;
    }
    return mesh;
}

MeshGeometry MeshGeometry::FromTriangles(const std::vector<Engine::Vector3>& vertices,
                                         const std::vector<std::int32_t>& triangles, int& skipped)
{
    MeshGeometry mesh;
    skipped = 0;
    const auto count = static_cast<std::int64_t>(vertices.size());
    // A trailing group of one or two indices never enters the loop: 7 indices give two triangles,
    // and the leftover adds one to `skipped` below.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::int32_t ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        // Negative indices are tested before any lookup, since they would turn into huge offsets.
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) {
            ++skipped;
            continue;
        }
        const Vector3 a = vertices[ia], b = vertices[ib], c = vertices[ic];
        const Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
        mesh.vertices.insert(mesh.vertices.end(), {{a, n}, {b, n}, {c, n}});
    }
    if (triangles.size() % 3 != 0) ++skipped;
    return mesh;
}

} // namespace Engine::Presentation
