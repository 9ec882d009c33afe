#pragma once

namespace Game::Gameplay {

// One patrol waypoint.
struct WaypointData {};

} // namespace Game::Gameplay
