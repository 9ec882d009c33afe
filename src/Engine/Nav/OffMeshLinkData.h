#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine::Nav {

// The off-mesh link an agent stands on: where it enters and where it leaves (points on the mesh).
struct OffMeshLinkData {
    Vector3 startPos;
    Vector3 endPos;
    bool valid = false;
};

} // namespace Engine::Nav
