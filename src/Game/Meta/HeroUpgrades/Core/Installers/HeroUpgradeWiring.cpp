/*
 * Registers the listener and the installer with the type system and binds their controller
 * references to named fields. The installer adds the upgrades controller to a context, where
 * HeroesContextAPI lookups find it. At game start the listener runs the upgrades controller first,
 * then the stats controller, then the stats observer.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroUpgradeListener.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/Core/Installers/HeroesUpgradeInstaller.h"

namespace Game::Meta::HeroUpgrades {

static const Engine::TypeRegistration<HeroUpgradeListener> s_listener{"Game::Meta::HeroUpgrades::HeroUpgradeListener"};
static const Engine::TypeRegistration<HeroesUpgradeInstaller> s_installer{"Game::Meta::HeroUpgrades::HeroesUpgradeInstaller"};

void HeroUpgradeListener::Register(Engine::TypeBuilder<HeroUpgradeListener> type) {
    type.Field("heroUpgradesController", &HeroUpgradeListener::_heroUpgradesController);
    type.Field("heroStatsController", &HeroUpgradeListener::_heroStatsController);
}

// Levels and ranks are restored from the hero records before the stats side starts. A controller
// that no longer exists is skipped and the rest still run.
void HeroUpgradeListener::OnStartGame() {
    if (auto upgrades = _heroUpgradesController.lock()) upgrades->OnStartGame();
    if (auto stats = _heroStatsController.lock()) stats->OnStartGame();
    _heroesStatsObserver->OnStartGame();
}

void HeroesUpgradeInstaller::Register(Engine::TypeBuilder<HeroesUpgradeInstaller> type) {
    type.Field("heroesController", &HeroesUpgradeInstaller::_heroesController);
}

void HeroesUpgradeInstaller::Install(Corvel::Contexts::IContext& context) {
    Corvel::Contexts::HeroesContextAPI::AddHeroUpgradesController(context, _heroesController.lock());
}

} // namespace Game::Meta::HeroUpgrades
