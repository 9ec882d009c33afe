#pragma once

#include "Game/App/LoadingTask.h"

namespace App {

// Loads the three save files one after another: game, settings, offers (app context keys 22,
// 62, 63). Each load lets its manager's registered loaders set their services up.
class LoadSaveDataTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;
};

} // namespace App
