#pragma once

#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Nav/NavMeshPathStatus.h"

namespace Engine::Nav {

// A computed path: its corners from the start to the end (the end is the point reached, short of
// the target for a partial path) and its status. Reused by callers, so a query allocates nothing.
class NavMeshPath {
public:
    static constexpr int MAX_CORNERS = 256;

    NavMeshPath() { _corners.reserve(MAX_CORNERS); }

    const std::vector<Vector3>& Corners() const { return _corners; }
    NavMeshPathStatus Status() const { return _status; }
    void ClearCorners()
    {
        _corners.clear();
        _status = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMesh;
    std::vector<Vector3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

} // namespace Engine::Nav
