#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroesStatsObserver.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta::HeroUpgrades {

class HeroStatsController;
class HeroUpgradesController;

// At game start: binds the upgrades to the records, pushes the records into the live heroes and
// starts mirroring their hit points back, in that order.
class HeroUpgradeListener : public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override;

    void SetHeroUpgradesController(const std::shared_ptr<HeroUpgradesController>& controller) { _heroUpgradesController = controller; }
    void SetHeroStatsController(const std::shared_ptr<HeroStatsController>& controller) { _heroStatsController = controller; }
    const std::shared_ptr<HeroUpgrades::HeroesStatsObserver>& StatsObserver() const { return _heroesStatsObserver; }

    static void Register(Engine::TypeBuilder<HeroUpgradeListener> type);

private:
    std::weak_ptr<HeroUpgradesController> _heroUpgradesController;
    std::weak_ptr<HeroStatsController> _heroStatsController;
    std::shared_ptr<HeroUpgrades::HeroesStatsObserver> _heroesStatsObserver = std::make_shared<HeroUpgrades::HeroesStatsObserver>();
};

} // namespace Game::Meta::HeroUpgrades
