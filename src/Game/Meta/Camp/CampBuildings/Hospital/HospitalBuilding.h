#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Ads/AdsWatchTimesData.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HeroHealingStatsObserver.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuildingModel.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Plugins/Corvel/Elements/Time/Stopwatch.h"

namespace Game::Gameplay {
class HeroesController;
} // namespace Game::Gameplay

namespace Game::Meta {

class HospitalView;

// The infirmary's driver beside its CampBuilding: heals once per second of play (stopped while
// the building is upgraded), catches up for the time the game was closed at start, and follows
// the building's level.
class HospitalBuilding : public Engine::Component,
                         public virtual Modules::Gameplay::IGameStartListener,
                         public virtual Modules::Gameplay::IGameFinishListener {
public:
    AdsWatchTimesData AdsTimeData;

    HospitalBuilding();

    std::shared_ptr<HospitalView> View() const { return _hospitalView.lock(); }
    const HospitalBuildingModelPtr& Model() const noexcept { return _hospitalModel; }
    std::shared_ptr<Meta::CampBuilding> CampBuilding() const { return _campBuilding.lock(); }
    float HealByAds() const noexcept { return _healByAds; }
    const std::shared_ptr<Corvel::Elements::Stopwatch>& HealStopwatch() const noexcept { return _healStopwatch; }
    const std::shared_ptr<HeroHealingStatsObserver>& HealingStatsObserver() const noexcept { return _healingStatsObserver; }
    // The building's current level (0 without a building).
    int Level() const;

    void OnStartGame() override;
    void OnFinishGame() override;

    void PassTime(float seconds) { _hospitalModel->PassTime(seconds); }
    // The squad's heroes, in squad order, then into free slots.
    void AddInjuredHeroes();
    void AddHero(const std::string& heroId);

    // Wiring done in code instead of the scene data.
    void SetCampBuilding(const std::shared_ptr<Meta::CampBuilding>& building) { _campBuilding = building; }
    void SetView(const std::shared_ptr<HospitalView>& view) { _hospitalView = view; }
    void SetHealByAds(float seconds) noexcept { _healByAds = seconds; }

    static void Register(Engine::TypeBuilder<HospitalBuilding> type);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnSecondPassed() { PassTime(1.0f); }
    void OnLevelChanged(int level);
    void OnUpgradeStarted() { _healStopwatch->Stop(); }
    void OnUpgradeFinished() { _healStopwatch->Start(); }
    void FillQueueFromRoster();

    std::weak_ptr<HospitalView> _hospitalView;
    std::weak_ptr<Meta::CampBuilding> _campBuilding;
    float _healByAds = 30.0f;
    std::shared_ptr<Corvel::Elements::Stopwatch> _healStopwatch = std::make_shared<Corvel::Elements::Stopwatch>();
    HospitalBuildingModelPtr _hospitalModel;
    std::weak_ptr<Gameplay::HeroesController> _heroesController;
    std::shared_ptr<HeroHealingStatsObserver> _healingStatsObserver;
    // What OnStartGame subscribed to, so OnFinishGame undoes exactly that.
    std::weak_ptr<Meta::CampBuilding> _subscribedBuilding;
};

} // namespace Game::Meta
