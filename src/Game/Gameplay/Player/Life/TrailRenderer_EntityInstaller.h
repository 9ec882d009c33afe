#pragma once

#include <memory>

#include "Engine/Rendering/TrailRenderer.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds a trail renderer (configured in the scene) under the configured key. Data: "id", "value".
class TrailRenderer_EntityInstaller : public Corvel::Entities::ValueEntityInstaller<Engine::Rendering::TrailRenderer> {
public:
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
