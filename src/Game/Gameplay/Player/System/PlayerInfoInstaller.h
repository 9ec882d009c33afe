#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Core {

// Adds a new player-level record under key 25 (a record already there stays).
class PlayerInfoInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    static void Register(Engine::TypeBuilder<PlayerInfoInstaller>) {}
};

} // namespace Game::Core
