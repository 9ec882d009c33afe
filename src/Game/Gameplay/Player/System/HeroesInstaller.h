/*
 * Declares an installer that carries a heroes controller, set by code or scene data, until the
 * context is installed.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Gameplay {

// Adds the scene's heroes controller under key 30.
class HeroesInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void SetHeroesController(const std::shared_ptr<HeroesController>& controller) { _heroesController = controller; }

    void Install(Corvel::Contexts::IContext& context) override;

    static void Register(Engine::TypeBuilder<HeroesInstaller> type);

private:
    // Held weakly: the installer does not keep the controller alive, and the reference may be
    // empty by install time.
    std::weak_ptr<HeroesController> _heroesController;
};

} // namespace Game::Gameplay
