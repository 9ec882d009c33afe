#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"

class dtNavMesh;

namespace Engine::Nav {

// A scene's navigation mesh, built with Recast from the level's static geometry: the enabled,
// non-trigger box and mesh colliders of the loaded scenes on `layerMask` that no dynamic body
// moves, with the areas of their NavMeshModifier (default `defaultArea`), and the OffMeshLink
// components as jump links. It builds when it starts and again on BuildNavMesh (a run-time
// rebuild, e.g. after loading more level); queries and agents use it while it is enabled.
// Data: "layerMask", "defaultArea", "agentRadius", "agentHeight", "agentClimb", "agentSlope",
// "voxelSize", "voxelHeight".
class NavMeshSurface : public Engine::Component {
public:
    ~NavMeshSurface() override;

    // Rebuilds now; false (and no mesh) when there is no walkable geometry.
    bool BuildNavMesh();
    // Drops the mesh.
    void RemoveData();
    bool HasData() const { return _mesh != nullptr; }
    dtNavMesh* Mesh() const { return _mesh.get(); }
    int PolygonCount() const { return _polygons; }

    int LayerMask() const { return _layerMask; }
    void SetLayerMask(int mask) { _layerMask = mask; }
    int DefaultArea() const { return _defaultArea; }
    void SetDefaultArea(int area) { _defaultArea = area; }
    float AgentRadius() const { return _agentRadius; }
    void SetAgentRadius(float value) { _agentRadius = value; }
    float AgentHeight() const { return _agentHeight; }
    void SetAgentHeight(float value) { _agentHeight = value; }
    float AgentClimb() const { return _agentClimb; }
    void SetAgentClimb(float value) { _agentClimb = value; }
    float AgentSlope() const { return _agentSlope; }
    void SetAgentSlope(float value) { _agentSlope = value; }
    float VoxelSize() const { return _voxelSize; }
    void SetVoxelSize(float value) { _voxelSize = value; }

    static void Register(Engine::TypeBuilder<NavMeshSurface> type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };

    std::unique_ptr<dtNavMesh, MeshDeleter> _mesh;
    int _polygons = 0;
    bool _added = false;
    int _layerMask = -1;
    int _defaultArea = 0;
    float _agentRadius = 0.5f;
    float _agentHeight = 2.0f;
    float _agentClimb = 0.4f;
    float _agentSlope = 45.0f;
    float _voxelSize = 0.1666667f;
    float _voxelHeight = 0.1f;
};

} // namespace Engine::Nav
