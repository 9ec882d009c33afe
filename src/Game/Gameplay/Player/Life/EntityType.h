#pragma once

namespace Game::Gameplay {

// The kinds of damageable entity.
enum class EntityType : int {};

} // namespace Game::Gameplay
