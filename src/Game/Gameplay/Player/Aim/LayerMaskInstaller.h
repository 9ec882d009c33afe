#pragma once

#include <memory>

#include "Engine/Math/LayerMask.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds a reactive layer mask (a new empty one unless data gives it) under the configured key.
// Data: "id", "value".
class LayerMaskInstaller : public Corvel::Entities::ValueEntityInstaller<Corvel::Elements::ReactiveVariable<Engine::LayerMask>> {
public:
    LayerMaskInstaller() : ValueEntityInstaller(std::make_shared<Corvel::Elements::ReactiveVariable<Engine::LayerMask>>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
