/*
 * Hands the scene's upgrades controller over to a context when that context is being installed.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta::HeroUpgrades {

class HeroUpgradesController;

// Registers the scene's hero upgrades controller under key 38.
class HeroesUpgradeInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    void SetHeroesController(const std::shared_ptr<HeroUpgradesController>& controller) { _heroesController = controller; }

    static void Register(Engine::TypeBuilder<HeroesUpgradeInstaller> type);

private:
    // Weak, so the installer does not keep the controller alive; Install passes null on once it is
    // gone.
    std::weak_ptr<HeroUpgradesController> _heroesController;
};

} // namespace Game::Meta::HeroUpgrades
