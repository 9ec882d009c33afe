#pragma once

#include "Game/App/LoadingTask.h"

namespace App {

// Starts the game afresh as far as the preference store goes: every stored preference
// (volumes, language, the analytics first-launch mark) is deleted; save files stay as they are.
class CreateNewSaveTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;
};

} // namespace App
