/*
 * Moves an object along the navigation mesh by steering a Detour path corridor and copying the
 * result to its transform. SetDestination snaps the target and finds a path, FindCorners derives
 * the next turning points from the corridor, and Update walks them through Steer. The mesh
 * position is kept apart from the transform, which sits _baseOffset above it. Cached targets,
 * paths and corners are checked against the mesh version, the area mask and _corridorEdits, so
 * code that changes the corridor must raise that counter.
 */
#include "Engine/Nav/NavMeshAgent.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMeshSystem.h"

namespace Engine::Nav {
namespace {

const Vector3 UP{0.0f, 1.0f, 0.0f};
// A transform farther than this from where the agent put it was moved by other code.
constexpr float MOVED_SQR_DISTANCE = 1e-8f;

Vector3 FromDt(const float* p) { return {p[0], p[1], p[2]}; }
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Equal to the bit, so that a result found from one holds for the other.
bool Same(Vector3 a, Vector3 b)
{
    // Comparing bits makes a NaN equal to an identical NaN and keeps +0 apart from -0, unlike the
    // float == operator.
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}
bool Same(const float* a, const float* b) { return std::memcmp(a, b, 3 * sizeof(float)) == 0; }

} // namespace

NavMeshAgent::NavMeshAgent() : _corridor(std::make_unique<dtPathCorridor>()), _filter(std::make_unique<dtQueryFilter>())
{
    // The corridor allocates its polygon buffer here and must have it before the first reset.
    // Building the filter now makes _filterMask valid from the start.
    _corridor->init(MAX_PATH);
    MakeFilter(_areaMask, *_filter);
    _filterMask = _areaMask;
}

// Defined here because the unique_ptrs need the complete Detour types to delete them.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable()
{
    auto system = NavMeshSystem::Get();
    _system = system;
    _systemPtr = system.get();
    _targetKnown = false; // versions count again in another service
    _pathKnown = false;
    _onMesh = false;
    _hasPath = false;
    _onLink = false;
    _velocity = Vector3::Zero();
    _remaining = 0.0f;
    // When there is no mesh or no polygon nearby, the transform is left alone and Update tries
    // again each frame.
    if (system->Query() && Place(Transform()->Position() - UP * _baseOffset)) WriteTransform();
}

void NavMeshAgent::OnDisable()
{
    // Must run before _onMesh is cleared, since it picks the mesh position over the transform;
    // NextPosition returns this value while the agent is disabled.
    _nextPosition = _onMesh ? _position + UP * _baseOffset : Transform()->Position();
    _onMesh = false;
    _hasPath = false;
    _onLink = false;
    _velocity = Vector3::Zero();
    _remaining = 0.0f;
}

Vector3 NavMeshAgent::NextPosition() const
{
    if (IsActiveAndEnabled() && _onMesh) return _position + UP * _baseOffset;
    return _nextPosition;
}

// On the mesh the request becomes an offset for Move, so walls can shorten it, and it is ignored
// during a link crossing. Off the mesh the value is merely stored.
void NavMeshAgent::SetNextPosition(Vector3 position)
{
    if (IsActiveAndEnabled() && _onMesh)
        Move(position - NextPosition());
    else
        _nextPosition = position;
}

// Puts the agent on the polygon nearest to meshPoint and restarts the corridor there. On failure
// the corridor, position and flags stay as they were, so callers decide what being off the mesh
// means. _hasPath is left to the caller as well.
bool NavMeshAgent::Place(Vector3 meshPoint)
{
    NavMeshSystem* system = System();
    dtNavMeshQuery* query = system ? system->Query() : nullptr;
    if (!query || !Finite(meshPoint)) return false;
    const dtQueryFilter& filter = Filter();
    float nearest[3];
    const dtPolyRef ref = NearestPolygon(*query, meshPoint, filter, nearest);
    if (ref == 0) return false;
    _corridor->reset(ref, nearest);
    ++_corridorEdits;
    _position = FromDt(nearest);
    _onMesh = true;
    _onLink = false;
    _cornerCount = 0;
    _cornersFresh = false;
    // Polygon references belong to one build of the mesh; a later difference in version tells
    // SetDestination and Update to place the agent again.
    _version = system->Version();
    return true;
}

bool NavMeshAgent::SetDestination(Vector3 target)
{
    if (!IsActiveAndEnabled() || !Finite(target)) return false;
    NavMeshSystem* system = System();
    if (!system || !system->Query()) return false;
    if (!_onMesh || system->Version() != _version) {
        if (!Place(Transform()->Position() - UP * _baseOffset)) return false;
        WriteTransform();
    }
    return Repath(target);
}

// Each query below is a function of the mesh, the filter and its inputs alone, so an input equal
// to the bit to the last one's gives the same result without asking again.
bool NavMeshAgent::Repath(Vector3 target)
{
    NavMeshSystem* system = System();
    dtNavMeshQuery* query = system ? system->Query() : nullptr;
    if (!query) return false;
    // Must come before the comparison below, because Filter brings _filterMask up to date with
    // _areaMask.
    const dtQueryFilter& filter = Filter();
    // Chasers ask for the same target every frame.
    const bool sameTarget = _targetKnown && Same(target, _targetKey) && _targetVersion == system->Version() &&
                            _targetMask == _filterMask;
    if (!sameTarget) {
        float nearest[3];
        const dtPolyRef ref = NearestPolygon(*query, target, filter, nearest);
        // Nothing is remembered for a target off the mesh, so the same request searches again next
        // time.
        if (ref == 0) return false;
        _targetKnown = true;
        _targetKey = target;
        _targetVersion = system->Version();
        _targetMask = _filterMask;
        _targetRef = ref;
        std::copy(nearest, nearest + 3, _targetEnd);
        // The corridor may still lead to the previous target, so the path search below must not be
        // skipped.
        _pathKnown = false;
    }
    const dtPolyRef endRef = _targetRef;
    const Vector3 destination = FromDt(_targetEnd);
    // Untouched since the path to this target was found from it: the search would find it again.
    if (!(_pathKnown && _hasPath && _pathEdit == _corridorEdits)) {
        // A working copy: a partial path moves end, while _targetEnd must keep the snapped target
        // for later calls.
        float end[3] = {_targetEnd[0], _targetEnd[1], _targetEnd[2]};
        int count = 0;
        const dtStatus status = query->findPath(_corridor->getFirstPoly(), endRef, _corridor->getPos(), end,
                                                &filter, system->polys, &count, NavMeshSystem::MAX_POLYS);
        if (dtStatusFailed(status) || count == 0) return false;
        // The target's polygon was not reached, so the path is made to end at the nearest point of
        // the last polygon found.
        if (system->polys[count - 1] != endRef) {
            float closest[3];
            if (dtStatusSucceed(query->closestPointOnPoly(system->polys[count - 1], end, closest, nullptr)))
                std::copy(closest, closest + 3, end);
        }
        // The same path to the same end leaves the corridor as it is.
        const bool samePath = _corridor->getPathCount() == count && Same(_corridor->getTarget(), end) &&
                              std::equal(system->polys, system->polys + count, _corridor->getPath());
        if (!samePath) {
            _corridor->setCorridor(end, system->polys, count);
            ++_corridorEdits;
        }
        _pathKnown = true;
        // Recorded after the increment above; an earlier value would never match, and the search
        // would be repeated on every call.
        _pathEdit = _corridorEdits;
    }
    // Holds the snapped target even when the path is partial, so a later repath from Update aims
    // for the real goal again.
    _destination = destination;
    _hasPath = true;
    if (!CornersCurrent()) FindCorners(query);
    return true;
}

void NavMeshAgent::ResetPath()
{
    _hasPath = false;
    _remaining = 0.0f;
    _cornerCount = 0;
    _cornersFresh = false;
    // During a crossing the corridor already starts beyond the link, so it is left alone.
    // Otherwise it shrinks to the polygon under the agent, with the agent's own position as
    // target.
    if (_onMesh && !_onLink) {
        const Vector3 here = FromDt(_corridor->getPos());
        const float p[3] = {here.x, here.y, here.z};
        _corridor->reset(_corridor->getFirstPoly(), p);
        ++_corridorEdits;
    }
}

void NavMeshAgent::FindCorners(dtNavMeshQuery* query)
{
    // Results are cleared first, so an early return leaves no corners, no distance and nothing
    // marked fresh.
    _cornerCount = 0;
    _pathEnds = false;
    _remaining = 0.0f;
    _cornersFresh = false;
    if (!_hasPath || !query) return;
    const dtQueryFilter& filter = Filter();
    _cornerCount = _corridor->findCorners(_cornerPoints, _cornerFlags, _cornerPolys, MAX_CORNERS, query, &filter);
    _cornersFresh = true;
    _cornersEdit = _corridorEdits;
    _cornersPosition = _position;
    _cornersMask = _filterMask;
    Vector3 from = _position;
    for (int i = 0; i < _cornerCount; ++i) {
        const Vector3 corner = FromDt(_cornerPoints + 3 * i);
        _remaining += Vector3::Distance(from, corner);
        from = corner;
    }
    // A list cut short by MAX_CORNERS or by an off-mesh link lacks the end flag on its last
    // corner.
    _pathEnds = _cornerCount > 0 && (_cornerFlags[_cornerCount - 1] & DT_STRAIGHTPATH_END) != 0;
    // The unseen rest counts as a straight line, so the total is a lower bound. With corners at 3
    // and 7 and the target at 12 on one line, 3 + 4 + 5 gives 12.
    if (!_pathEnds) _remaining += Vector3::Distance(from, FromDt(_corridor->getTarget()));
}

bool NavMeshAgent::CornersCurrent() const
{
    // Compares with _areaMask and not _filterMask, so a mask change counts even before Filter has
    // rebuilt the filter.
    return _cornersFresh && _cornersEdit == _corridorEdits && Same(_cornersPosition, _position) &&
           _cornersMask == _areaMask;
}

void NavMeshAgent::Update()
{
    const float deltaTime = Time::DeltaTime();
    NavMeshSystem* system = System();
    dtNavMeshQuery* query = system ? system->Query() : nullptr;
    if (!query) {
        _onMesh = false;
        _velocity = Vector3::Zero();
        return;
    }
    const auto transform = Transform();
    const Vector3 here = transform->Position();
    // Compares with the position last written by WriteTransform. The test is off during a link,
    // where a transform moved by other code must not cause a new placement.
    const bool moved = !_onLink && (here - _written).SqrMagnitude() > MOVED_SQR_DISTANCE;
    if (!_onMesh || moved || system->Version() != _version) {
        const bool hadPath = _hasPath;
        const Vector3 destination = _destination;
        // Failure returns with _hasPath and _destination intact, so the journey resumes once the
        // agent can be placed again.
        if (!Place(here - UP * _baseOffset)) {
            _onMesh = false;
            _velocity = Vector3::Zero();
            return;
        }
        WriteTransform(*transform);
        // Cleared before Repath so that a failed search leaves the agent without a path over its
        // restarted corridor.
        _hasPath = false;
        if (hadPath) Repath(destination);
    }
    Steer(deltaTime, query, *transform);
}

void NavMeshAgent::Steer(float deltaTime, dtNavMeshQuery* query, Engine::Transform& transform)
{
    const Vector3 before = _position;
    // Velocity comes from the distance really covered, so a blocked agent reports less than
    // _speed: 0.1 units in 0.02 seconds gives 5.
    auto velocity = [&] { _velocity = deltaTime > 0.0f ? (_position - before) * (1.0f / deltaTime) : Vector3::Zero(); };
    if (_onLink) {
        // Without automatic traversal the agent waits here until other code calls
        // CompleteOffMeshLink.
        if (!_autoTraverse) {
            _velocity = Vector3::Zero();
            return;
        }
        // The crossing is a straight line that bypasses the corridor, since there is no mesh
        // surface under a link.
        _position = Vector3::MoveTowards(_position, _linkEnd, _speed * deltaTime);
        velocity();
        if ((_position - _linkEnd).SqrMagnitude() < 1e-10f)
            CompleteOffMeshLink();
        else
            WriteTransform(transform);
        return;
    }
    if (!_hasPath) {
        _velocity = Vector3::Zero();
        return;
    }
    // Nothing moved the agent or changed its corridor since the corners were found.
    if (!_cornersFresh) FindCorners(query);
    // The stopping distance counts only when the end is among the corners; otherwise _remaining is
    // just an estimate.
    if (_isStopped || deltaTime <= 0.0f || (_pathEnds && _remaining <= _stoppingDistance)) {
        _velocity = Vector3::Zero();
        return;
    }
    const dtQueryFilter& filter = Filter();
    float step = _speed * deltaTime;
    // Shortens the last step to halt at the stopping distance: with 1.2 remaining, a distance of
    // 1.0 and a step of 0.5, the agent moves 0.2. The check above keeps this positive.
    if (_autoBraking && _pathEnds) step = std::min(step, _remaining - _stoppingDistance);
    // One frame may pass several corners: a step of 0.5 with a corner 0.2 away leaves 0.3 for the
    // next stretch.
    for (int i = 0; i < _cornerCount && step > 0.0f; ++i) {
        const Vector3 corner = FromDt(_cornerPoints + 3 * i);
        const Vector3 to = corner - _position;
        const float distance = to.Magnitude();
        const bool reached = distance <= step;
        // The division is reached only when distance exceeds a positive step, so it cannot be by
        // zero.
        const Vector3 target = reached ? corner : _position + to * (step / distance);
        step -= reached ? distance : step;
        const float p[3] = {target.x, target.y, target.z};
        _corridor->movePosition(p, query, &filter);
        ++_corridorEdits;
        // The corridor keeps the move on the mesh and may stop short of the requested point, so
        // the position is read back.
        _position = FromDt(_corridor->getPos());
        if (reached && (_cornerFlags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0) {
            dtPolyRef refs[2];
            float start[3];
            float end[3];
            const bool crossed = _corridor->moveOverOffmeshConnection(_cornerPolys[i], refs, start, end, query);
            ++_corridorEdits; // it may shorten the path even when it fails
            if (crossed) {
                _onLink = true;
                _linkStart = FromDt(start);
                _linkEnd = FromDt(end);
                _position = _linkStart;
            }
            // The rest of the step is dropped; a crossing that was started continues with the next
            // Update.
            break;
        }
    }
    velocity();
    WriteTransform(transform);
    // An agent that did not move (at its end, or blocked) keeps the corners it had.
    if (!CornersCurrent()) FindCorners(query);
}

void NavMeshAgent::Move(Vector3 offset)
{
    if (!IsActiveAndEnabled() || !_onMesh || _onLink || !Finite(offset)) return;
    NavMeshSystem* system = System();
    dtNavMeshQuery* query = system ? system->Query() : nullptr;
    if (!query) return;
    const dtQueryFilter& filter = Filter();
    const Vector3 target = _position + offset;
    const float p[3] = {target.x, target.y, target.z};
    _corridor->movePosition(p, query, &filter);
    ++_corridorEdits;
    _position = FromDt(_corridor->getPos());
    // Corners are left for the next Steer to find, so several moves in one frame cost one search.
    _cornersFresh = false;
    WriteTransform();
}

OffMeshLinkData NavMeshAgent::CurrentOffMeshLinkData() const
{
    if (!_onLink) return {};
    return {_linkStart, _linkEnd, true};
}

// Ends a crossing, called by Steer on arrival or by outside code that animates it. The agent jumps
// to the link's end wherever it was, and the corridor already continues from there, so no new path
// is needed.
void NavMeshAgent::CompleteOffMeshLink()
{
    if (!_onLink) return;
    _onLink = false;
    _position = _linkEnd;
    WriteTransform();
    NavMeshSystem* system = System();
    FindCorners(system ? system->Query() : nullptr);
}

const dtQueryFilter& NavMeshAgent::Filter()
{
    // Rebuilt on demand because _areaMask is registered as a plain field and can change without a
    // setter being called.
    if (_filterMask != _areaMask) {
        MakeFilter(_areaMask, *_filter);
        _filterMask = _areaMask;
    }
    return *_filter;
}

void NavMeshAgent::WriteTransform() { WriteTransform(*Transform()); }

void NavMeshAgent::WriteTransform(Engine::Transform& transform)
{
    // Update takes any other transform position as an outside move, so the agent's own writes must
    // pass through here to keep _written in step.
    _written = _position + UP * _baseOffset;
    transform.SetPosition(_written);
}

void NavMeshAgent::Register(Engine::TypeBuilder<NavMeshAgent> type)
{
    // Registers the settings but none of the path state. The names are independent of the members:
    // autoTraverseOffMeshLink maps to _autoTraverse.
    type.Field("speed", &NavMeshAgent::_speed)
        .Field("stoppingDistance", &NavMeshAgent::_stoppingDistance)
        .Field("baseOffset", &NavMeshAgent::_baseOffset)
        .Field("radius", &NavMeshAgent::_radius)
        .Field("height", &NavMeshAgent::_height)
        .Field("autoBraking", &NavMeshAgent::_autoBraking)
        .Field("areaMask", &NavMeshAgent::_areaMask)
        .Field("autoTraverseOffMeshLink", &NavMeshAgent::_autoTraverse);
}

static const Engine::TypeRegistration<NavMeshAgent> s_agent{"Engine::Nav::NavMeshAgent"};

} // namespace Engine::Nav
