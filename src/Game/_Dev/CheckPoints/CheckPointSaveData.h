#pragma once

namespace Game::Gameplay::CheckPoints {

// The game save's record of the last check point reached (-1: none); one index for the whole save.
struct CheckPointSaveData {
    int CheckPointIndex = -1;
};

} // namespace Game::Gameplay::CheckPoints
