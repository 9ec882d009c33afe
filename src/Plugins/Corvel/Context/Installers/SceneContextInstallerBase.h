#pragma once

#include "Engine/Core/Component.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Corvel::Contexts {

// The scene-component form of a context installer, listed by a scene context.
class SceneContextInstallerBase : public Engine::Component, public virtual IContextInstaller {
public:
    void Install(IContext& context) override = 0;
};

} // namespace Corvel::Contexts
