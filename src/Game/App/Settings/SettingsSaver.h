#pragma once

#include <functional>
#include <memory>

#include "Engine/Tasks/Task.h"
#include "Modules/SaveSystem/Extensions/Result.h"
#include "Plugins/Corvel/Context/IContext.h"

namespace Game::Settings {

// Saves the settings through the settings view of the current scene's context (key 52).
class SettingsSaver {
public:
    using ContextSource = std::function<std::shared_ptr<Corvel::Contexts::IContext>()>;

    static Engine::Task<Modules::SaveSystem::Extensions::Result<>> Save();

    // The current scene's context, set by the scene that is running (none by default: then
    // nothing is saved and the settings loader finds no view).
    static void SetCurrentSceneContext(ContextSource source) { s_currentSceneContext = std::move(source); }
    static std::shared_ptr<Corvel::Contexts::IContext> CurrentSceneContext() {
        return s_currentSceneContext ? s_currentSceneContext() : nullptr;
    }

private:
    static inline ContextSource s_currentSceneContext;
};

} // namespace Game::Settings
