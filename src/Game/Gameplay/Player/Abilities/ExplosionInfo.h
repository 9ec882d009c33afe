#pragma once

namespace Game::Gameplay {

// One explosion as an entity sees it; passed by value.
struct ExplosionInfo {};

} // namespace Game::Gameplay
