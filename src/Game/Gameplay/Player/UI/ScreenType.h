#pragma once

namespace Game::Gameplay {

// The full-screen layers of a gameplay scene.
enum class ScreenType { GameHUD = 1, CampHUD = 2, Pause = 3, WorldMap = 4, LoseView = 5 };

} // namespace Game::Gameplay
