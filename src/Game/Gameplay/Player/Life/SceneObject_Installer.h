#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds a scene object (configured in the scene) under the configured key. Data: "id", "value".
class SceneObject_Installer : public Corvel::Entities::ValueEntityInstaller<Engine::GameObject> {
public:
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
