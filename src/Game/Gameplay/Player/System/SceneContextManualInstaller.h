#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Context/SceneContext.h"

namespace Game::Core {

// A further scene context that the gameplay bootstrapper installs after the gameplay context.
class SceneContextManualInstaller : public Engine::Component {
public:
    void SetSceneContext(const std::shared_ptr<Corvel::Contexts::SceneContext>& context) { _sceneContext = context; }
    // Installs the context (once: a context installs itself only the first time).
    void Install();

    static void Register(Engine::TypeBuilder<SceneContextManualInstaller> type) {
        type.Field("sceneContext", &SceneContextManualInstaller::_sceneContext);
    }

private:
    std::weak_ptr<Corvel::Contexts::SceneContext> _sceneContext;
};

} // namespace Game::Core
