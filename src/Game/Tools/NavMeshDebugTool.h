#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Nav/NavMeshSurface.h"
#include "Engine/Physics/MeshCollider.h"

// Lists the active mesh colliders that are not convex, and rebuilds the level's navigation mesh.
class NavMeshDebugTool : public Engine::Component {
public:
    void FindAllNonConvexMeshColliders();
    void BuildNavMesh();

    const std::vector<std::weak_ptr<Engine::Physics::MeshCollider>>& Colliders() const noexcept { return _colliders; }

    static void Register(Engine::TypeBuilder<NavMeshDebugTool> type);

private:
    std::weak_ptr<Engine::Nav::NavMeshSurface> _navMesh;
    std::vector<std::weak_ptr<Engine::Physics::MeshCollider>> _colliders;
};
