#pragma once

#include <cstdint>

namespace Game::Gameplay {

// How a spawned effect is turned (EffectUseCases::GetEffectRotation).
enum class EffectDirection : std::int32_t { None = 0, FromSurface = 1, BulletDirection = 2 };

} // namespace Game::Gameplay
