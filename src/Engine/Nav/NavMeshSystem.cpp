/*
 * Points one shared Detour query at the mesh of the latest listed surface that has one. Add,
 * Remove and Changed all end in Activate, which chooses the mesh again and raises the version, so
 * that holders of polygon refs can tell theirs are stale.
 */
#include "Engine/Nav/NavMeshSystem.h"

#include <algorithm>
#include <type_traits>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshSurface.h"

namespace Engine::Nav {

static_assert(std::is_same_v<dtPolyRef, std::uint32_t>, "the scratch buffers hold 32-bit polygon refs");

namespace {
// The runtime's service once Current has found it; cleared when it is destroyed.
NavMeshSystem* s_current = nullptr;
} // namespace

NavMeshSystem::NavMeshSystem() : _query(dtAllocNavMeshQuery())
{
    // The index is the area number that masks select: area 2 is bit 1 << 2 = 4.
    areaNames[0] = "Walkable";
    areaNames[1] = "Not Walkable";
    areaNames[2] = "Jump";
}

NavMeshSystem::~NavMeshSystem()
{
    if (s_current == this) s_current = nullptr;
    dtFreeNavMeshQuery(_query);
}

std::shared_ptr<NavMeshSystem> NavMeshSystem::Get() { return Runtime::GetService<NavMeshSystem>(); }

NavMeshSystem& NavMeshSystem::Current()
{
    if (!s_current) s_current = Get().get();
    return *s_current;
}

void NavMeshSystem::Add(NavMeshSurface& surface)
{
    // Erasing first keeps a surface listed once and moves a re-added one to the end, where it
    // takes precedence.
    _surfaces.erase(std::remove(_surfaces.begin(), _surfaces.end(), &surface), _surfaces.end());
    _surfaces.push_back(&surface);
    Activate();
}

void NavMeshSystem::Remove(NavMeshSurface& surface)
{
    _surfaces.erase(std::remove(_surfaces.begin(), _surfaces.end(), &surface), _surfaces.end());
    Activate();
}

void NavMeshSystem::Changed(NavMeshSurface&) { Activate(); }

void NavMeshSystem::Activate()
{
    _mesh = nullptr;
    // Newest first: with A, B and C added in that order and C without data, B's mesh is used.
    for (auto it = _surfaces.rbegin(); it != _surfaces.rend(); ++it)
        if ((*it)->HasData()) {
            _mesh = (*it)->Mesh();
            break;
        }
    // Without a mesh the query keeps its old binding, and Query() returns null instead.
    if (_mesh) _query->init(_mesh, MAX_NODES);
    // A rebuilt mesh may reuse the old one's address, so every change counts.
    ++_version;
}

void MakeFilter(int areaMask, dtQueryFilter& filter)
{
    // Detour's polygon flags are 16 bits wide, so a mask of -1 becomes 0xFFFF and bits above 15
    // are dropped.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xFFFFu));
    filter.setExcludeFlags(0);
}

std::uint32_t NearestPolygon(const dtNavMeshQuery& query, Vector3 point, const dtQueryFilter& filter, float* nearest)
{
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {NavMesh::QUERY_EXTENTS.x, NavMesh::QUERY_EXTENTS.y, NavMesh::QUERY_EXTENTS.z};
    dtPolyRef ref = 0;
    // Detour can succeed without finding a polygon; ref then stays 0, the same result as a
    // failure.
    if (dtStatusFailed(query.findNearestPoly(center, extents, &filter, &ref, nearest))) return 0;
    return ref;
}

} // namespace Engine::Nav
