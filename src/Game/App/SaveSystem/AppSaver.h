#pragma once

#include "Engine/Tasks/Task.h"
#include "Modules/SaveSystem/Extensions/Result.h"

namespace App::SaveSystem {

// The one call that saves the game: game.save, then settings.save (never offers.save).
// Callers start it without awaiting; a failure is logged and given in the result.
class AppSaver {
public:
    static Engine::Task<Modules::SaveSystem::Extensions::Result<>> Save();
};

} // namespace App::SaveSystem
