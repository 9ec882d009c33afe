#pragma once

#include <cstdint>

namespace Modules::Gameplay {

// Where the gameplay of a scene is: OFF until it starts, PLAY, PAUSE, and FINISH for good.
enum class GameState : std::uint8_t { OFF = 0, PLAY = 1, PAUSE = 2, FINISH = 3 };

} // namespace Modules::Gameplay
