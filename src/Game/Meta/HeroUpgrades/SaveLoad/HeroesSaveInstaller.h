#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta::HeroUpgrades {

// Kept for scene data that lists it; the heroes' loader is registered by the game save installer.
class HeroesSaveInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext&) override {}
    static void Register(Engine::TypeBuilder<HeroesSaveInstaller>) {}
};

} // namespace Game::Meta::HeroUpgrades
