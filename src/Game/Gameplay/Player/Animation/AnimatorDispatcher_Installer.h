#pragma once

#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Core::Player {

// Adds its configured dispatcher (a scene reference) under `id`.
class AnimatorDispatcher_Installer : public Corvel::Entities::ValueEntityInstaller<Game::Gameplay::AnimatorDispatcher> {
public:
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Core::Player
