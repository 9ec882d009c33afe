#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Enemy {

// The Infected's UI slot in a template's pipeline; it has nothing of its own to install.
class UIInfectedInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity&) override {}

    static void Register(Engine::TypeBuilder<UIInfectedInstaller>) {}
};

} // namespace Game::Enemy
