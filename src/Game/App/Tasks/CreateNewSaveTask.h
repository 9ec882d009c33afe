#pragma once

#include "Game/App/LoadingTask.h"

namespace App {

// Starts a new game's progress: the game save's records (game.save, through the game save
// manager) and the preference key that holds progress are cleared; the player's settings and the
// analytics first-launch mark stay (the keys are listed beside the code).
class CreateNewSaveTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;
};

} // namespace App
