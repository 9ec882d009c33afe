#pragma once

#include <array>
#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStatObserver.h"

namespace Game::Gameplay {
class Squad;
}

namespace Game::Meta::HeroUpgrades {

// One hit-point observer per squad slot, rebound whenever a hero is put into a slot; in the camp
// slot 0 watches the scene's player as Roman.
class HeroesStatsObserver : public virtual Engine::Object {
public:
    static constexpr int SLOT_COUNT = 3;

    HeroesStatsObserver() = default;
    ~HeroesStatsObserver() override;
    HeroesStatsObserver(const HeroesStatsObserver&) = delete;
    HeroesStatsObserver& operator=(const HeroesStatsObserver&) = delete;

    void OnStartGame();
    void OnHeroChanged(int slotIndex, std::string heroId);

    const std::shared_ptr<HeroStatObserver>& Observer(int slotIndex) const { return _heroStatObservers.at(static_cast<size_t>(slotIndex)); }

private:
    std::shared_ptr<Gameplay::Squad> _squad;
    std::shared_ptr<Gameplay::HeroesController> _heroesController;
    std::array<std::shared_ptr<HeroStatObserver>, SLOT_COUNT> _heroStatObservers;
};

} // namespace Game::Meta::HeroUpgrades
