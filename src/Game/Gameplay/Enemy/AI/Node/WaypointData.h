#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// One patrol waypoint: where to walk and how many seconds to wait there. Data: "Point", "Duration".
struct WaypointData {
    std::weak_ptr<Engine::Transform> Point;
    float Duration = 3.0f;

    static void Register(Engine::TypeBuilder<WaypointData> type) {
        type.Field("Point", &WaypointData::Point).Field("Duration", &WaypointData::Duration);
    }
};

} // namespace Game::Gameplay
