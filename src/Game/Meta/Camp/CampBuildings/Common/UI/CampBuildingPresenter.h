#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Configs/CampBuildingConfigService.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceType.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

class BuildingUpgrade;
class BuildingUpgradeController;
class CampBuilding;
class CampBuildingUpgradePresenter;
class CampBuildingView;
class CampHudViewPresenter;

// Drives a building's panel: shown while the player is in the zone, the build's progress and
// time, the confirmation of a finished build, the ad speed-up and the way into the upgrade
// window and the building's screen.
class CampBuildingPresenter : public Engine::Component {
public:
    static constexpr float ADS_COOLDOWN_SECONDS = 60.0f;

    ~CampBuildingPresenter() override;

    void Construct(const std::shared_ptr<CampBuilding>& building);
    void Init();
    void OnStartGame();

    std::shared_ptr<Meta::CampBuilding> CampBuilding() const { return _campBuilding.lock(); }
    void SetCampBuilding(const std::shared_ptr<Meta::CampBuilding>& building) { _campBuilding = building; }
    void SetView(const std::shared_ptr<CampBuildingView>& view) { _view = view; }
    float RewardTime() const noexcept { return _rewardTime; }
    void SetRewardTime(float seconds) noexcept { _rewardTime = seconds; }

    // Outline off and the panel back (the upgrade window closed).
    void OnUpgradeViewClosed();
    void UpdateInfo();
    void SetupUpgradeIcon(const BuildingUpgrade& upgrade);

    void OnUpgradeCompleted();
    void OnAdsButtonClicked();
    void FinishShowRewarded(bool success);
    void OnAdComplete();
    void OnAdsCountdownCompleted();
    void AdFailed() {}

    void OnUpgradeButtonClicked();
    void OnOpenButtonClicked();

    static void Register(Engine::TypeBuilder<CampBuildingPresenter> type);

private:
    CampBuildingView& View() const;
    Meta::CampBuilding& Building() const;
    void OnPlaceVisited(CampPlaceType placeType);
    void OnPlaceExited(CampPlaceType placeType);
    void OnCampBuildingClosed(CampPlaceType placeType);
    void OnUpgradeStarted();
    void OnUpgradeTimeProgressChanged(float progress);
    void OnLevelChanged(int level);
    void ShowOnEntry();
    void Unsubscribe();

    std::weak_ptr<CampBuildingView> _view;
    std::weak_ptr<Meta::CampBuilding> _campBuilding;
    float _rewardTime = 10.0f;
    std::shared_ptr<BuildingUpgradeController> _buildingUpgradeController;
    std::shared_ptr<Gameplay::CampBuildingConfigService> _configService;
    std::weak_ptr<CampBuildingUpgradePresenter> _upgradePresenter;
    std::weak_ptr<CampHudViewPresenter> _campHudViewPresenter;
    // The whole seconds the upgrade text shows; -1 when it shows none.
    std::int64_t _shownSeconds = -1;
    // The building and view that Init subscribed to, so a later rewiring still unsubscribes.
    std::weak_ptr<Meta::CampBuilding> _subscribedBuilding;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _subscribedAds;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _subscribedUpgrade;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _subscribedOpen;
};

} // namespace Game::Meta
