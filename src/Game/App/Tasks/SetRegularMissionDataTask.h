#pragma once

#include "Game/App/LoadingTask.h"

namespace App {

// Prepares a generated regular mission once its scene has loaded: asks for the day's currency,
// generates the location and puts the player's spawn point just above the location's bottom.
// A location whose modules cannot be planned fails the task with what is missing, and the camp
// hub is loaded once the loader's run is over.
class SetRegularMissionDataTask : public LoadingTask {
public:
    // The spawn point's height above the bottom of the generated location.
    static constexpr float SPAWN_HEIGHT = 0.2f;

    Engine::Task<Result> Do() override;
};

} // namespace App
