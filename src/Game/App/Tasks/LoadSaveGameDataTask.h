#pragma once

#include "Game/App/LoadingTask.h"

namespace App {

// Loads the game save (app context key 22) and lets its registered loaders set their services up.
class LoadSaveGameDataTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;
};

} // namespace App
