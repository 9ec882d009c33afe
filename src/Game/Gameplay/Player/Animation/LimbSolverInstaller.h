#pragma once

#include "Engine/Animation/LimbSolver2D.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Core::Player {

// Adds its configured 2D limb solver (a scene reference) under `id`.
class LimbSolverInstaller : public Corvel::Entities::ValueEntityInstaller<Engine::Animation::LimbSolver2D> {
public:
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Core::Player
