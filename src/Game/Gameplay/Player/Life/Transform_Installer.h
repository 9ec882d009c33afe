#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds a transform (configured in the scene) under the configured key. Data: "id", "value".
class Transform_Installer : public Corvel::Entities::ValueEntityInstaller<Engine::Transform> {
public:
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
