#pragma once

namespace App {

// Whether a game has been saved from a game scene, and the build index of the scene it was
// saved in. Stored in game.save as "GameInfoSaveData".
struct GameInfoSaveData {
    bool IsGameStarted = false;
    int SceneIndex = 0;
};

} // namespace App
