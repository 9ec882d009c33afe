#pragma once

namespace Game::Gameplay {

// The point kinds of a shotgun detail.
enum class ShootGunDetailType : int {};

} // namespace Game::Gameplay
