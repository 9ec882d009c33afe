/*
 * Builds a navigation mesh from the scene's colliders and off-mesh links. BuildNavMesh gathers
 * world-space triangles into a Geometry, passes them through Recast's stages (voxels, regions,
 * contours, polygons), adds the links and packs the result into a one-tile Detour mesh. Two area
 * numberings run side by side: the engine's index, and Recast's, which is one higher because
 * Recast keeps 0 for unwalkable. The surface is known to NavMeshSystem between OnEnable and
 * OnDisable, and only then are mesh changes reported to it. Data registration for the surface, the
 * links and the modifiers sits at the end.
 */
#include "Engine/Nav/NavMeshSurface.h"

#include <cmath>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshModifier.h"
#include "Engine/Nav/NavMeshSystem.h"
#include "Engine/Nav/OffMeshLink.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/FindObjects.h"

namespace Engine::Nav {
namespace {

// A triangle soup in world space. `areas` has one entry per three indices, so its size is the
// triangle count.
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas; // Recast area per triangle: area index + 1, RC_NULL_AREA when not walkable

    // Returns the new vertex's index: with 6 floats stored, the insert makes 9, and 9 / 3 - 1 = 2.
    int Add(Vector3 v)
    {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
        return static_cast<int>(vertices.size() / 3) - 1;
    }
    Vector3 At(int i) const { return {vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]}; }
    void Triangle(int a, int b, int c, unsigned char area)
    {
        triangles.insert(triangles.end(), {a, b, c});
        areas.push_back(area);
    }
};

// Recast's area of a navigation area index.
unsigned char RecastArea(int area)
{
    // A negative or out-of-range index counts as not walkable. Otherwise index 0 becomes 1, index
    // 3 becomes 4, which leaves 0 free for RC_NULL_AREA.
    if (area < 0 || area >= NavMesh::AREA_COUNT || area == NavMesh::NOT_WALKABLE) return RC_NULL_AREA;
    return static_cast<unsigned char>(area + 1);
}

// Adds all six faces, since the sides and bottom matter as obstacles even where nobody can walk on
// them.
void AddBox(Geometry& geometry, const Physics::BoxCollider& box, const Engine::Transform& transform, unsigned char area)
{
    const Vector3 half = box.Size() * 0.5f;
    int corner[8];
    // The bits of i choose the side on x (1), y (2) and z (4): corner 5 = 1 + 4 lies at +x, -y,
    // +z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{box.Center().x + ((i & 1) ? half.x : -half.x), box.Center().y + ((i & 2) ? half.y : -half.y),
                            box.Center().z + ((i & 4) ? half.z : -half.z)};
        corner[i] = geometry.Add(transform.TransformPoint(local));
    }
    // The reference for "outwards": a face's centre minus this point leads out of the box, even
    // under a mirroring transform. Recast judges slope from the winding, so a top face wound the
    // wrong way would not be walkable. Example: the top face's first triangle 2, 3, 7 has its
    // normal pointing down, the dot product is negative, and the swap makes it 2, 7, 3.
    const Vector3 middle = transform.TransformPoint(box.Center());
    // The six faces as corner quads; each triangle is turned so that its normal points outwards.
    static constexpr int FACES[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& face : FACES) {
        for (const auto& tri : {std::array<int, 3>{face[0], face[1], face[2]}, std::array<int, 3>{face[0], face[2], face[3]}}) {
            int a = corner[tri[0]], b = corner[tri[1]], c = corner[tri[2]];
            const Vector3 pa = geometry.At(a), pb = geometry.At(b), pc = geometry.At(c);
            const Vector3 normal = Vector3::Cross(pb - pa, pc - pa);
            if (Vector3::Dot(normal, (pa + pb + pc) * (1.0f / 3.0f) - middle) < 0.0f) std::swap(b, c);
            geometry.Triangle(a, b, c, area);
        }
    }
}

void AddMesh(Geometry& geometry, const Physics::TriangleMesh& mesh, const Engine::Transform& transform, unsigned char area)
{
    // Mesh indices count from the mesh's own first vertex, so they are shifted past what is
    // already stored: after one box (8 vertices) index 2 becomes 10.
    const int base = static_cast<int>(geometry.vertices.size() / 3);
    for (const Vector3& v : mesh.vertices) geometry.Add(transform.TransformPoint(v));
    const int count = static_cast<int>(mesh.vertices.size());
    // Writing i + 2 < size, not i < size - 2, keeps an empty list from wrapping the unsigned size;
    // one or two leftover indices are ignored.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const int a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // A triangle with an index outside the mesh is dropped alone; the rest of the mesh is
        // still used.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        geometry.Triangle(base + a, base + b, base + c, area);
    }
}

// Takes the matching rcFree function as a template argument, so each Recast object is released by
// it on every early return of the build.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastDeleter<T, Free>>;

} // namespace

// Detour allocated the mesh, so it must go back through dtFreeNavMesh, not delete. That also frees
// the tile data the mesh owns.
void NavMeshSurface::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavMeshSurface::~NavMeshSurface() = default;

// The result is not looked at: after a failed build the surface simply has no mesh.
void NavMeshSurface::Start() { BuildNavMesh(); }

void NavMeshSurface::OnEnable()
{
    NavMeshSystem::Get()->Add(*this);
    _added = true;
}

void NavMeshSurface::OnDisable()
{
    // Cleared before Remove, so a mesh change from here on is no longer reported to the system.
    _added = false;
    NavMeshSystem::Get()->Remove(*this);
}

void NavMeshSurface::RemoveData()
{
    _mesh.reset();
    _polygons = 0;
    // Comes after the reset, so the system finds the surface already without a mesh.
    if (_added) NavMeshSystem::Get()->Changed(*this);
}

// Replaces the mesh with one built from the scene as it is now. False means there is no mesh
// afterwards, not that the old one was kept.
bool NavMeshSurface::BuildNavMesh()
{
    Geometry geometry;
    for (const auto& collider : FindObjectsOfType<Physics::Collider>()) {
        if (!collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
        const auto object = collider->GameObject();
        // Bit n of the mask admits layer n: with mask 5 (binary 101) layers 0 and 2 pass and layer
        // 1 is skipped.
        if (((static_cast<unsigned>(_layerMask) >> object->Layer()) & 1u) == 0) continue;
        // Bodies moved by the physics simulation would leave their shape baked in where they
        // happened to be; kinematic ones are kept.
        if (const auto body = collider->GetComponentInParent<Physics::Rigidbody>(); body && !body->IsKinematic()) continue;
        int area = _defaultArea;
        if (const auto modifier = collider->GetComponentInParent<NavMeshModifier>()) {
            // Ignoring differs from a not-walkable area: ignored colliders leave no trace, while
            // not-walkable ones are still voxelized and block the space they fill.
            if (modifier->IgnoreFromBuild()) continue;
            area = NavMesh::GetAreaFromName(modifier->Area());
            if (area < 0) {
                Log::Warning("Unknown navigation area '" + modifier->Area() + "'", modifier.get());
                area = _defaultArea;
            }
        }
        const auto& transform = *object->Transform();
        // Only boxes and mesh colliders that have a mesh add geometry; other collider shapes fall
        // through both tests and have no effect.
        if (const auto box = std::dynamic_pointer_cast<Physics::BoxCollider>(collider))
            AddBox(geometry, *box, transform, RecastArea(area));
        else if (const auto mesh = std::dynamic_pointer_cast<Physics::MeshCollider>(collider); mesh && mesh->Mesh())
            AddMesh(geometry, *mesh->Mesh(), transform, RecastArea(area));
    }

    // From here on the old mesh is gone, whatever the outcome.
    _mesh.reset();
    _polygons = 0;
    // Every exit below goes through this, failures included, because the system must learn that
    // the old mesh has gone.
    auto done = [&](bool built) {
        if (_added) NavMeshSystem::Get()->Changed(*this);
        return built;
    };
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.areas.size());
    // Must precede rcCalcBounds, which reads the first vertex without checking the count.
    if (triangleCount == 0) return done(false);

    rcConfig config{};
    // The lower limit keeps the divisions below from dividing by zero and the grid from growing
    // without bound for tiny cells.
    config.cs = std::max(_voxelSize, 0.01f);
    config.ch = std::max(_voxelHeight, 0.01f);
    config.walkableSlopeAngle = _agentSlope;
    // World units become cells, rounded to the cautious side: with 0.2 cells, a height of 1.9
    // (9.5) gives 10, a climb of 0.5 (2.5) gives 2, a radius of 0.5 gives 3.
    config.walkableHeight = static_cast<int>(std::ceil(_agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(_agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(_agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Region limits are counted in cells, so their world size follows the voxel size: at 0.25 per
    // cell, 64 cells cover 4 square units and 400 cover 25.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour accepts at most 6 vertices per polygon.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    RecastPtr<rcHeightfield, rcFreeHeightField> heightfield(rcAllocHeightfield());
    if (!heightfield || !rcCreateHeightfield(&context, *heightfield, config.width, config.height, config.bmin,
                                             config.bmax, config.cs, config.ch))
        return done(false);
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(), vertexCount,
                            geometry.triangles.data(), triangleCount, areas.data());
    // Recast has marked only the triangles within the slope limit. Those take their own area,
    // which may be null again; steep ones stay null and remain as obstacles.
    for (int i = 0; i < triangleCount; ++i)
        if (areas[i] != RC_NULL_AREA) areas[i] = geometry.areas[i];
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(), areas.data(),
                              triangleCount, *heightfield, config.walkableClimb))
        return done(false);
    // The order matters: this filter can make low obstacles walkable, and the next two then take
    // away ledges and spans without headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heightfield);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *heightfield);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heightfield);

    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *heightfield, *compact))
        return done(false);
    heightfield.reset();
    // Shrinks the walkable area by the agent's radius before regions form, so an agent's centre
    // can follow the mesh edge without its body entering a wall.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return done(false);
    // rcBuildRegions grows its regions from this field, so it has to exist first.
    if (!rcBuildDistanceField(&context, *compact)) return done(false);
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return done(false);

    RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return done(false);
    RecastPtr<rcPolyMesh, rcFreePolyMesh> polyMesh(rcAllocPolyMesh());
    if (!polyMesh || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polyMesh)) return done(false);
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polyMesh, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return done(false);
    if (polyMesh->npolys == 0) return done(false);
    // One flag per area, so that an area mask is the query's include flags.
    for (int i = 0; i < polyMesh->npolys; ++i)
        polyMesh->flags[i] = polyMesh->areas[i] == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1u << (polyMesh->areas[i] - 1));

    // Parallel arrays, one entry per accepted link (six floats in linkVertices). All skips must
    // therefore come before the first insert.
    std::vector<float> linkVertices;
    std::vector<float> linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas;
    std::vector<unsigned char> linkDirections;
    std::vector<unsigned int> linkIds;
    for (const auto& link : FindObjectsOfType<OffMeshLink>()) {
        if (!link->IsActiveAndEnabled()) continue;
        const auto start = link->StartTransform();
        const auto end = link->EndTransform();
        if (!start || !end) continue;
        int area = NavMesh::GetAreaFromName(link->Area());
        // An unknown name falls back to the jump area here, not to the surface's default as for
        // colliders.
        if (area < 0) {
            Log::Warning("Unknown navigation area '" + link->Area() + "'", link.get());
            area = NavMesh::JUMP;
        }
        if (RecastArea(area) == RC_NULL_AREA) continue;
        const Vector3 a = start->Position(), b = end->Position();
        linkVertices.insert(linkVertices.end(), {a.x, a.y, a.z, b.x, b.y, b.z});
        linkRadii.push_back(_agentRadius);
        // The same scheme as the polygon flags: area index 2 gives flag 4 and Recast area 3, so
        // one mask filters both.
        linkFlags.push_back(static_cast<unsigned short>(1u << area));
        linkAreas.push_back(RecastArea(area));
        linkDirections.push_back(link->BiDirectional() ? DT_OFFMESH_CON_BIDIR : 0);
        // The size before the push, so ids run 0, 1, 2 over accepted links; skipped ones leave no
        // gap.
        linkIds.push_back(static_cast<unsigned int>(linkIds.size()));
    }

    // Holds plain pointers into the Recast meshes and link vectors, which must live until
    // dtCreateNavMeshData has copied them.
    dtNavMeshCreateParams params{};
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.offMeshConVerts = linkVertices.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirections.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(linkIds.size());
    // World units here, unlike the cell counts in rcConfig.
    params.walkableHeight = _agentHeight;
    params.walkableRadius = _agentRadius;
    params.walkableClimb = _agentClimb;
    // Polygon vertices are stored as cell counts from bmin, so bounds and cell sizes must be those
    // of the Recast build.
    rcVcopy(params.bmin, polyMesh->bmin);
    rcVcopy(params.bmax, polyMesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return done(false);
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        if (!mesh) dtFree(data);
        return done(false);
    }
    _mesh = std::move(mesh);
    // Ground polygons only; those Detour adds for links are not counted.
    _polygons = polyMesh->npolys;
    return done(true);
}

void NavMeshSurface::Register(Engine::TypeBuilder<NavMeshSurface> type)
{
    // The strings are the keys under which the values appear in data.
    type.Field("layerMask", &NavMeshSurface::_layerMask)
        .Field("defaultArea", &NavMeshSurface::_defaultArea)
        .Field("agentRadius", &NavMeshSurface::_agentRadius)
        .Field("agentHeight", &NavMeshSurface::_agentHeight)
        .Field("agentClimb", &NavMeshSurface::_agentClimb)
        .Field("agentSlope", &NavMeshSurface::_agentSlope)
        .Field("voxelSize", &NavMeshSurface::_voxelSize)
        .Field("voxelHeight", &NavMeshSurface::_voxelHeight);
}

void OffMeshLink::Register(Engine::TypeBuilder<OffMeshLink> type)
{
    type.Field("startTransform", &OffMeshLink::_startTransform)
        .Field("endTransform", &OffMeshLink::_endTransform)
        .Field("biDirectional", &OffMeshLink::_biDirectional)
        .Field("area", &OffMeshLink::_area);
}

void NavMeshModifier::Register(Engine::TypeBuilder<NavMeshModifier> type)
{
    type.Field("area", &NavMeshModifier::_area).Field("ignoreFromBuild", &NavMeshModifier::_ignoreFromBuild);
}

static const Engine::TypeRegistration<NavMeshSurface> s_surface{"Engine::Nav::NavMeshSurface"};
static const Engine::TypeRegistration<OffMeshLink> s_link{"Engine::Nav::OffMeshLink"};
static const Engine::TypeRegistration<NavMeshModifier> s_modifier{"Engine::Nav::NavMeshModifier"};

} // namespace Engine::Nav
