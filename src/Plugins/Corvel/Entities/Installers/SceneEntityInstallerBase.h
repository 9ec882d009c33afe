#pragma once

#include "Engine/Core/Component.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Corvel::Entities {

// The scene-component form of an installer, listed in a scene entity's pipeline.
class SceneEntityInstallerBase : public Engine::Component, public virtual IEntityInstaller {
public:
    void Install(IEntity& entity) override = 0;
};

} // namespace Corvel::Entities
