#pragma once

#include <memory>

#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveData.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Gameplay {
class HeroData;
class HeroesData;
} // namespace Game::Gameplay

namespace Game::Meta::HeroUpgrades {

class HeroUpgradesController;

// The hero roster of game.save. Loading builds a whole new roster from the defaults, lays the
// saved values over it and hands it to the heroes controller, which spawns the heroes.
class HeroesSaveLoader : public Modules::SaveSystem::SaveLoader<HeroesSaveData, HeroUpgradesController> {
public:
    // Roman unlocked in slot 0 with the shotgun; Max, Felix and Lisa locked.
    static std::shared_ptr<Gameplay::HeroesData> SetupDefaultData(HeroUpgradesController& controller);
    // The twelve hero stats, each feeding one entity value.
    static void InitHeroStats(Gameplay::HeroData& heroData);

protected:
    void SetupData(HeroUpgradesController& controller, const HeroesSaveData& data) override;
    HeroesSaveData ConvertToData(HeroUpgradesController& controller) override;
    std::shared_ptr<HeroUpgradesController> GetService() override;
    void SetupByDefault(HeroUpgradesController& controller) override;
};

} // namespace Game::Meta::HeroUpgrades
