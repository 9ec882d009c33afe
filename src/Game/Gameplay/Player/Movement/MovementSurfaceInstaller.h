#pragma once

#include <memory>

#include "Engine/Math/LayerMask.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Core::Player {

// Adds its configured value, a layer-mask variable (the surfaces the entity walks on), under `id`; a new one when the data gives none.
class MovementSurfaceInstaller : public Corvel::Entities::ValueEntityInstaller<Corvel::Elements::ReactiveVariable<Engine::LayerMask>> {
public:
    MovementSurfaceInstaller() : ValueEntityInstaller(std::make_shared<Corvel::Elements::ReactiveVariable<Engine::LayerMask>>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Core::Player
