#pragma once

namespace Game::Gameplay {

// The hit zones of a body.
enum class BodyType : int {};

} // namespace Game::Gameplay
