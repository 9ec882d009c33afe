#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine::Nav {

class NavMeshSurface;

// The runtime's navigation service (Runtime::GetService): the area names, the surfaces that hold
// built meshes, the Detour query object every query and agent shares, and scratch buffers.
// Queries use the mesh of the surface added last; Version() changes whenever that mesh changes,
// so agents place themselves again.
class NavMeshSystem {
public:
    static constexpr int MAX_POLYS = 256;
    static constexpr int MAX_NODES = 4096;

    NavMeshSystem();
    ~NavMeshSystem();
    NavMeshSystem(const NavMeshSystem&) = delete;
    NavMeshSystem& operator=(const NavMeshSystem&) = delete;

    static std::shared_ptr<NavMeshSystem> Get();
    // The same service without a lookup or a reference count, for the per-call queries; valid
    // until the runtime drops its services.
    static NavMeshSystem& Current();

    // Null while no enabled surface holds a mesh.
    dtNavMeshQuery* Query() const { return _mesh ? _query : nullptr; }
    std::uint32_t Version() const { return _version; }

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    // A surface's mesh changed.
    void Changed(NavMeshSurface& surface);

    std::array<std::string, 16> areaNames;

    // Scratch for queries.
    std::uint32_t polys[MAX_POLYS];
    float straight[MAX_POLYS * 3];
    unsigned char straightFlags[MAX_POLYS];
    std::uint32_t straightRefs[MAX_POLYS];

private:
    void Activate();

    std::vector<NavMeshSurface*> _surfaces;
    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    std::uint32_t _version = 0;
};

// The query filter of an area mask: polygons carry the flag 1 << area.
void MakeFilter(int areaMask, dtQueryFilter& filter);

// The polygon of the filter nearest to point within NavMesh::QUERY_EXTENTS, and in `nearest` the
// closest point on it; 0 when there is none.
std::uint32_t NearestPolygon(const dtNavMeshQuery& query, Vector3 point, const dtQueryFilter& filter, float* nearest);

} // namespace Engine::Nav
