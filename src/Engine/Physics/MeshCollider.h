#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/Collider.h"

namespace Engine::Physics {

// Static level geometry of triangles. It is meant for objects that do not move: a rigid body does
// not take a mesh as its shape, and a mesh trigger reports only box, sphere and capsule colliders.
// A convex one collides as the convex hull of its vertices.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const TriangleMesh>& Mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh) { _mesh = std::move(mesh); ShapeChanged(); }
    bool Convex() const noexcept { return _convex; }
    void SetConvex(bool convex) { _convex = convex; ShapeChanged(); }

    static void Register(Engine::TypeBuilder<MeshCollider> type);
    // Data gives "vertices" and "triangles" (three indices each); they become the mesh.
    void OnAfterDeserialize();

protected:
    ColliderShape MakeShape() const override { return ColliderShape::Mesh(_mesh, _convex); }

private:
    std::shared_ptr<const TriangleMesh> _mesh;
    bool _convex = false;
    std::vector<Vector3> _vertices;      // as stored in data
    std::vector<std::int32_t> _triangles; // three indices each
};

} // namespace Engine::Physics
