#pragma once

#include <cstdint>

namespace Game::Gameplay {

// Who dealt damage or made a sound.
enum class DamageSource : std::int32_t { None = 0, Player = 1, Enemy = 2, Effect = 3 };

} // namespace Game::Gameplay
