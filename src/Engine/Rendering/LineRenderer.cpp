/*
 * Implements two point-based renderers: a line whose points are set by index, and a trail that
 * records its own object's path. Indexed access in both goes through CheckPoint. In LateUpdate the
 * trail first drops expired points from the front, then may append the current position, so its
 * points stay ordered from oldest to newest.
 */
#include "Engine/Rendering/LineRenderer.h"

#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/TrailRenderer.h"

namespace Engine::Rendering {

namespace {

void CheckPoint(int index, int count)
{
    if (index < 0 || index >= count)
        throw Engine::ArgumentOutOfRangeException("Position index " + std::to_string(index) + " is out of range (" +
                                                  std::to_string(count) + " positions)");
}

} // namespace

void LineRenderer::SetPositionCount(int count)
{
    // Must come before the cast below, which would turn -1 into a huge unsigned size.
    if (count < 0) throw Engine::ArgumentOutOfRangeException("Position count " + std::to_string(count) + " is negative");
    _positions.resize(static_cast<std::size_t>(count), Engine::Vector3::Zero());
}

Engine::Vector3 LineRenderer::GetPosition(int index) const
{
    CheckPoint(index, PositionCount());
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Engine::Vector3 position)
{
    CheckPoint(index, PositionCount());
    _positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Register(Engine::TypeBuilder<LineRenderer> type)
{
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::_positions)
        .Field("startWidth", &LineRenderer::_startWidth)
        .Field("endWidth", &LineRenderer::_endWidth)
        .Field("useWorldSpace", &LineRenderer::_useWorldSpace);
}

Engine::Vector3 TrailRenderer::GetPosition(int index) const
{
    CheckPoint(index, PositionCount());
    return _points[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Awake() { _points.reserve(MAX_POINTS); }

void TrailRenderer::LateUpdate()
{
    const float now = Engine::Time::GameTime();
    // Points are appended in time order, so the expired ones sit together at the front and the
    // scan stops at the first that is young enough. With _time 5 and now 12, a point born at 6
    // goes and one born at 7 stays.
    std::size_t old = 0;
    while (old < _points.size() && now - _points[old].birth > _time) ++old;
    if (old > 0) _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(old));
    // Expiry has already run, so a trail that no longer emits still shrinks away.
    if (!_emitting) return;
    const Engine::Vector3 here = Transform()->Position();
    // Measured from the newest stored point, not from last frame's position, so slow movement adds
    // up until it reaches the minimum.
    if (!_points.empty() && (here - _points.back().position).Magnitude() < _minVertexDistance) return;
    // A full trail gives up its oldest point, so the size never passes MAX_POINTS.
    if (_points.size() == MAX_POINTS) _points.erase(_points.begin());
    _points.push_back({here, now});
}

void TrailRenderer::Register(Engine::TypeBuilder<TrailRenderer> type)
{
    type.Base<Renderer>()
        .Field("time", &TrailRenderer::_time)
        .Field("minVertexDistance", &TrailRenderer::_minVertexDistance)
        .Field("emitting", &TrailRenderer::_emitting);
}

static const Engine::TypeRegistration<LineRenderer> s_lineType{"Engine::Rendering::LineRenderer"};
static const Engine::TypeRegistration<TrailRenderer> s_trailType{"Engine::Rendering::TrailRenderer"};

} // namespace Engine::Rendering
