#pragma once

#include <string>
#include <string_view>

#include "Engine/Math/Vector3.h"
#include "Engine/Nav/NavMeshHit.h"
#include "Engine/Nav/NavMeshPath.h"

namespace Engine {
class AssetDatabase;
}

namespace Engine::Nav {

// Queries on the navigation mesh of the enabled surface built last, and the table of area names.
// Area masks have bit `1 << index` per area; -1 is every area. Queries allocate nothing.
// A point counts as on the mesh when a polygon lies within QUERY_EXTENTS of it.
class NavMesh {
public:
    // Detour keeps 16 polygon flags, one per area.
    static constexpr int AREA_COUNT = 16;
    static constexpr int ALL_AREAS = -1;
    static constexpr int WALKABLE = 0;
    static constexpr int NOT_WALKABLE = 1;
    static constexpr int JUMP = 2;
    static constexpr std::string_view AREAS_FILE = "Settings/NavAreas.json";
    static inline const Vector3 QUERY_EXTENTS{1.0f, 2.0f, 1.0f};

    // -1 when no area has the name (exact match, lowest index wins).
    static int GetAreaFromName(std::string_view name);
    // Empty for an unnamed or out-of-range area.
    static std::string AreaToName(int area);
    // Out-of-range areas are ignored. Built in: "Walkable" 0, "Not Walkable" 1, "Jump" 2.
    static void SetAreaName(int area, std::string_view name);
    // The project's area names as data, {"names": [...]} by index from 0 ("" leaves one unnamed).
    // Bad data is logged once and changes nothing.
    static bool LoadAreaSettings(AssetDatabase& database, std::string_view path = AREAS_FILE);

    // The nearest mesh point within maxDistance of source on the mask.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);
    // The nearest boundary edge point of the mesh around the polygon at source.
    static bool FindClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask);
    // Walks the mesh surface from source towards target: true when an edge stops it (hit is where),
    // false when it reaches the target. A source off the mesh counts as stopped at the source.
    static bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask);
    // Fills path (corners, status); false, with an invalid and empty path, when either end is off
    // the mesh. A target that cannot be reached gives a partial path to the nearest point.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
};

} // namespace Engine::Nav
