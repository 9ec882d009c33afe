#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Nav/OffMeshLinkData.h"

class dtNavMeshQuery;
class dtPathCorridor;
class dtQueryFilter;

namespace Engine::Nav {

class NavMeshSystem;

// Moves its scene object over the navigation mesh. Enabled, it places itself on the mesh at its
// transform's position (less the base offset) and, with a destination, steers along its path
// corridor in its Update, at `speed`, writing the transform (mesh point + up x base offset). It
// stops within `stoppingDistance` of the destination (with auto-braking it slows so as to stop there).
// A transform moved by other code makes it continue from there. On an off-mesh link it crosses
// at speed in a straight line, unless auto-traversal is off: then it waits on the link (leaving
// the transform alone) until CompleteOffMeshLink. Allocates nothing per frame.
// Data: "speed", "stoppingDistance", "baseOffset", "radius", "height", "autoBraking", "areaMask",
// "autoTraverseOffMeshLink".
class NavMeshAgent : public Engine::Component {
public:
    static constexpr int MAX_PATH = 256;
    static constexpr int MAX_CORNERS = 32;

    NavMeshAgent();
    ~NavMeshAgent() override;

    // Finds a path to the mesh point nearest the target. False (and nothing changes) when the
    // agent is disabled or off the mesh or no mesh lies near the target.
    bool SetDestination(Vector3 target);
    Vector3 Destination() const { return _destination; }
    void ResetPath();
    bool HasPath() const { return _hasPath; }
    // Along the path's corners; 0 without a path. Beyond a link (or MAX_CORNERS corners) the rest
    // counts as a straight line.
    float RemainingDistance() const { return _hasPath ? _remaining : 0.0f; }
    // The displacement of the last frame over its delta time.
    Vector3 Velocity() const { return _velocity; }
    bool IsOnNavMesh() const { return _onMesh; }

    // Where the transform is put: the agent's mesh point + up x base offset. While the agent is
    // disabled it is a stored value that code may set; enabling again starts from the transform.
    Vector3 NextPosition() const;
    void SetNextPosition(Vector3 position);
    // Moves the agent over the mesh surface by offset (clipped at edges), without touching its path.
    void Move(Vector3 offset);

    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped) { _isStopped = stopped; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    float BaseOffset() const { return _baseOffset; }
    void SetBaseOffset(float offset) { _baseOffset = offset; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    bool AutoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool value) { _autoBraking = value; }
    int AreaMask() const { return _areaMask; }
    void SetAreaMask(int mask) { _areaMask = mask; }

    bool AutoTraverseOffMeshLink() const { return _autoTraverse; }
    void SetAutoTraverseOffMeshLink(bool value) { _autoTraverse = value; }
    bool IsOnOffMeshLink() const { return _onLink; }
    // The link the agent stands on; not valid when it is on none.
    OffMeshLinkData CurrentOffMeshLinkData() const;
    // Puts the agent at the link's end and resumes its path.
    void CompleteOffMeshLink();

    static void Register(Engine::TypeBuilder<NavMeshAgent> type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The service while it lives, without taking a reference on it.
    NavMeshSystem* System() const { return _system.expired() ? nullptr : _systemPtr; }
    bool Place(Vector3 meshPoint);
    bool Repath(Vector3 target);
    // Finds the corners from the corridor and the position; they stay fresh until either changes.
    void FindCorners(dtNavMeshQuery* query);
    // The corners were found on the corridor as it is, from the agent's point and with its mask.
    bool CornersCurrent() const;
    void Steer(float deltaTime, dtNavMeshQuery* query, Engine::Transform& transform);
    void WriteTransform();
    void WriteTransform(Engine::Transform& transform);
    // The filter of the area mask, made again only when the mask changed.
    const dtQueryFilter& Filter();

    // Read by every Update, so they share the first lines.
    std::weak_ptr<NavMeshSystem> _system;
    NavMeshSystem* _systemPtr = nullptr;
    std::unique_ptr<dtPathCorridor> _corridor;
    std::uint32_t _version = 0;
    Vector3 _position; // on the mesh
    Vector3 _written;  // the transform position last written
    Vector3 _velocity;
    float _remaining = 0.0f;
    float _speed = 3.5f;
    float _stoppingDistance = 0.0f;
    float _baseOffset = 0.0f;
    int _cornerCount = 0;
    bool _onMesh = false;
    bool _hasPath = false;
    bool _pathEnds = false; // the corners reach the destination
    bool _onLink = false;
    bool _cornersFresh = false;
    bool _autoBraking = true;
    bool _autoTraverse = true;
    bool _isStopped = false;
    int _areaMask = -1;
    int _filterMask = 0;
    std::unique_ptr<dtQueryFilter> _filter;

    // Counts the changes of the corridor (reset, new path, move), so that results found from it
    // are known to still hold while the count stays.
    std::uint32_t _corridorEdits = 0;
    // What the corners were found from.
    std::uint32_t _cornersEdit = 0;
    Vector3 _cornersPosition;
    int _cornersMask = 0;
    // The last target a path was asked for and its nearest mesh point, for the same version and mask.
    bool _targetKnown = false;
    Vector3 _targetKey;
    std::uint32_t _targetVersion = 0;
    int _targetMask = 0;
    std::uint32_t _targetRef = 0;
    float _targetEnd[3] = {};
    // The corridor is still the path last found to that target.
    bool _pathKnown = false;
    std::uint32_t _pathEdit = 0;

    Vector3 _destination;
    Vector3 _nextPosition;
    Vector3 _linkStart;
    Vector3 _linkEnd;
    float _radius = 0.5f;
    float _height = 2.0f;

    float _cornerPoints[MAX_CORNERS * 3];
    unsigned char _cornerFlags[MAX_CORNERS];
    std::uint32_t _cornerPolys[MAX_CORNERS];
};

} // namespace Engine::Nav
