#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Core::Player {

// Adds its configured rigid body (a scene reference) under `id`.
class Rigidbody_Installer : public Corvel::Entities::ValueEntityInstaller<Engine::Physics::Rigidbody> {
public:
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Core::Player
