#pragma once

#include <cstdint>

namespace Game::Gameplay {

// The kind of damage; resistances are looked up by it.
enum class DamageType : std::int32_t { Default = 0, Electric = 1, Fire = 2 };

} // namespace Game::Gameplay
