/*
 * Answers point, edge, ray and path queries by translating them into Detour calls on the mesh held
 * by the current NavMeshSystem, and manages that system's area names. Each query clears its
 * output, rejects unusable input, builds a filter from the area mask and then snaps positions to
 * polygons before asking Detour. Raycast and CalculatePath write into scratch buffers owned by the
 * system, so their contents last just until the next query that uses them. Results are copied out
 * before returning.
 */
#include "Engine/Nav/NavMesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "Engine/Data/NameTable.h"
#include "Engine/Nav/NavMeshSystem.h"

namespace Engine::Nav {
namespace {

// How far the closest-edge search reaches from the source.
constexpr float EDGE_SEARCH_RADIUS = 100.0f;
// Sample radii beyond this cover any level.
constexpr float MAX_SAMPLE_RADIUS = 1e5f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vector3 FromDt(const float* p) { return {p[0], p[1], p[2]}; }

int MaskOf(const dtNavMeshQuery& query, dtPolyRef ref)
{
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // A reference that no longer names a polygon yields mask 0, meaning no area.
    if (dtStatusFailed(query.getAttachedNavMesh()->getTileAndPolyByRef(ref, &tile, &poly))) return 0;
    return poly->flags;
}

// The mesh height at point on polygon ref (the point's own when the polygon does not cover it).
float HeightOn(const dtNavMeshQuery& query, dtPolyRef ref, Vector3 point)
{
    const float p[3] = {point.x, point.y, point.z};
    float height = point.y;
    if (dtStatusSucceed(query.getPolyHeight(ref, p, &height))) return height;
    // getPolyHeight fails when the point lies outside the polygon's outline. The nearest point on
    // the polygon then supplies the height, and the point's own height remains as the last resort.
    float closest[3];
    if (dtStatusSucceed(query.closestPointOnPoly(ref, p, closest, nullptr))) return closest[1];
    return point.y;
}

} // namespace

int NavMesh::GetAreaFromName(std::string_view name)
{
    const auto& names = NavMeshSystem::Current().areaNames;
    // Unnamed areas are skipped, so searching for an empty name gives -1 and not the first free
    // slot.
    for (int i = 0; i < AREA_COUNT; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::string NavMesh::AreaToName(int area)
{
    if (area < 0 || area >= AREA_COUNT) return {};
    return NavMeshSystem::Current().areaNames[area];
}

void NavMesh::SetAreaName(int area, std::string_view name)
{
    if (area < 0 || area >= AREA_COUNT) return;
    NavMeshSystem::Current().areaNames[area] = std::string(name);
}

bool NavMesh::LoadAreaSettings(AssetDatabase& database, std::string_view path)
{
    const auto names = NameTable::Read(database, path, AREA_COUNT);
    if (!names) return false;
    // Reached only after the whole read succeeded. Indices past the end of the list keep their
    // names: four entries overwrite areas 0 to 3 and leave 4 to 15 as they were.
    for (std::size_t i = 0; i < names->size(); ++i) SetAreaName(static_cast<int>(i), (*names)[i]);
    return true;
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask)
{
    hit = NavMeshHit{};
    NavMeshSystem& system = NavMeshSystem::Current();
    const dtNavMeshQuery* query = system.Query();
    // Writing the distance test as a negated comparison also rejects NaN, which a plain <= 0 would
    // let through.
    if (!query || !Finite(source) || !(maxDistance > 0.0f) || areaMask == 0) return false;
    const float reach = std::min(maxDistance, MAX_SAMPLE_RADIUS);
    const float center[3] = {source.x, source.y, source.z};
    const float extents[3] = {reach, reach, reach};
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when the box holds no matching polygon, so both
    // must be tested.
    if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, nearest)) || ref == 0) return false;
    const Vector3 point = FromDt(nearest);
    const float distance = Vector3::Distance(point, source);
    // The search volume is a box, not a sphere: with reach 1 a corner lies about 1.73 away, so the
    // real distance still has to be checked.
    if (distance > maxDistance) return false;
    hit.position = point;
    hit.distance = distance;
    hit.mask = MaskOf(*query, ref);
    hit.hit = true;
    return true;
}

bool NavMesh::FindClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask)
{
    hit = NavMeshHit{};
    NavMeshSystem& system = NavMeshSystem::Current();
    dtNavMeshQuery* query = system.Query();
    if (!query || !Finite(source) || areaMask == 0) return false;
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    float nearest[3];
    const dtPolyRef ref = NearestPolygon(*query, source, filter, nearest);
    if (ref == 0) return false;
    float distance = 0.0f;
    float position[3];
    float normal[3];
    if (dtStatusFailed(query->findDistanceToWall(ref, nearest, EDGE_SEARCH_RADIUS, &filter, &distance, position, normal)))
        return false;
    // With no wall in range Detour returns the search radius itself as the distance, so a value
    // that is not below it means no edge was found.
    if (!(distance < EDGE_SEARCH_RADIUS)) return false;
    hit.position = FromDt(position);
    hit.normal = FromDt(normal);
    // Measured again from source, because Detour's distance starts at the snapped point and leaves
    // out the gap between the two.
    hit.distance = Vector3::Distance(source, hit.position);
    // This is the mask of the polygon where the search began, not of the one that owns the edge.
    hit.mask = MaskOf(*query, ref);
    hit.hit = true;
    return true;
}

bool NavMesh::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask)
{
    hit = NavMeshHit{};
    NavMeshSystem& system = NavMeshSystem::Current();
    const dtNavMeshQuery* query = system.Query();
    // Unusable input is reported as an immediate stop, so a caller that reads false as a clear way
    // is not misled.
    auto stoppedAtSource = [&] {
        hit.position = source;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    };
    if (!query || !Finite(source) || !Finite(target) || areaMask == 0) return stoppedAtSource();
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    float start[3];
    const dtPolyRef startRef = NearestPolygon(*query, source, filter, start);
    if (startRef == 0) return stoppedAtSource();
    const float end[3] = {target.x, target.y, target.z};
    dtRaycastHit result{};
    // Detour writes the visited polygons into the system's shared buffer; the last entry is read
    // below for the mask and the height.
    result.path = system.polys;
    result.maxPath = NavMeshSystem::MAX_POLYS;
    if (dtStatusFailed(query->raycast(startRef, start, end, &filter, 0, &result)) || result.pathCount == 0) {
        hit.position = FromDt(start);
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    const Vector3 from = FromDt(start);
    const dtPolyRef last = result.path[result.pathCount - 1];
    hit.mask = MaskOf(*query, last);
    // Detour leaves t at FLT_MAX when the ray reaches its end without meeting a wall. The point
    // keeps the target's x and z and takes its height from the mesh.
    if (result.t == FLT_MAX) {
        Vector3 point = target;
        point.y = HeightOn(*query, last, point);
        hit.position = point;
        hit.distance = Vector3::Distance(from, point);
        return false;
    }
    // Here t is the fraction of the way from the snapped start to the target: from x = 0 to x =
    // 10, t = 0.25 stops at 2.5. The interpolated height is then replaced, since the surface need
    // not follow the straight line.
    Vector3 point = from + (target - from) * result.t;
    point.y = HeightOn(*query, last, point);
    hit.position = point;
    hit.normal = FromDt(result.hitNormal);
    hit.distance = Vector3::Distance(from, point);
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path)
{
    path.ClearCorners();
    NavMeshSystem& system = NavMeshSystem::Current();
    const dtNavMeshQuery* query = system.Query();
    if (!query || !Finite(source) || !Finite(target) || areaMask == 0) return false;
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    float start[3];
    float end[3];
    const dtPolyRef startRef = NearestPolygon(*query, source, filter, start);
    const dtPolyRef endRef = NearestPolygon(*query, target, filter, end);
    if (startRef == 0 || endRef == 0) return false;
    int count = 0;
    const dtStatus status =
        query->findPath(startRef, endRef, start, end, &filter, system.polys, &count, NavMeshSystem::MAX_POLYS);
    if (dtStatusFailed(status) || count == 0) return false;
    // Detour returns the route to the closest polygon it could reach, so a different last polygon
    // marks a partial path. A route cut off at MAX_POLYS ends up here too.
    const bool partial = system.polys[count - 1] != endRef;
    if (partial) {
        // Moves the end onto the last polygon reached, so that the corners stop inside the
        // corridor.
        float closest[3];
        if (dtStatusSucceed(query->closestPointOnPoly(system.polys[count - 1], end, closest, nullptr)))
            std::copy(closest, closest + 3, end);
    }
    int corners = 0;
    if (dtStatusFailed(query->findStraightPath(start, end, system.polys, count, system.straight, system.straightFlags,
                                               system.straightRefs, &corners, NavMeshPath::MAX_CORNERS, 0)))
        return false;
    // The straight path holds three floats per corner and begins with the snapped start point.
    for (int i = 0; i < corners; ++i) path._corners.push_back(FromDt(system.straight + 3 * i));
    path._status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

} // namespace Engine::Nav
