#pragma once

#include <memory>

#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds a scene entity (configured in the scene) under the configured key. Data: "id", "value".
class SceneEntity_Installer : public Corvel::Entities::ValueEntityInstaller<Corvel::Entities::SceneEntity> {
public:
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
