#pragma once

#include "Engine/Tasks/Task.h"
#include "Modules/SaveSystem/Extensions/Result.h"

namespace Game::Settings {

// Loads and saves settings.save (the app context's manager, key 62) for a settings view.
class SettingsSaveController {
public:
    Engine::Task<Modules::SaveSystem::Extensions::Result<>> LoadSettings();
    Engine::Task<Modules::SaveSystem::Extensions::Result<>> SaveSettings();
};

} // namespace Game::Settings
