#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstallerBase.h"

namespace Game::Meta {

// The finish scene's context installer: it has nothing to add.
class FinishGameContextInstaller : public Corvel::Contexts::SceneContextInstallerBase {
public:
    void Install(Corvel::Contexts::IContext&) override {}

    static void Register(Engine::TypeBuilder<FinishGameContextInstaller>) {}
};

} // namespace Game::Meta
