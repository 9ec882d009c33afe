/*
 * Holds the state of one camp building and passes its events on to whoever listens. The upgrade
 * controller checks and starts upgrades and confirms finished ones, while the building keeps the
 * flags, the timer and the published level. The level and the last upgrade check are reactive
 * values, so listeners can follow them without polling. The timer is owned by the building,
 * whereas its visual, view, presenter and camera are only referenced.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Configs/CampBuildingConfig.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildTimerComponent.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeConfig.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceObject.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampScreenType.h"
#include "Game/Meta/Camp/CampBuildings/Common/CheckBuildingUpgradeData.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Meta {

class BuildingUpgradeController;
class CampBuildingPresenter;
class CampBuildingView;
class CampBuildingVisual;

// An upgradable camp place. Level 0 is not built; an upgrade runs on the build countdown, then
// waits completed until the player confirms it.
class CampBuilding : public CampPlaceObject {
public:
    // These two carry the place type, so one handler can serve several buildings; the upgrade
    // signals below carry nothing, and a listener must know which building it subscribed to.
    Engine::Signal<CampPlaceType> OnOpened;
    Engine::Signal<CampPlaceType> OnClosed;
    Engine::Signal<> OnUpgradeStarted;
    Engine::Signal<> OnUpgradeFinished;

    CampScreenType ScreenType() const noexcept { return _screenType; }
    void SetScreenType(CampScreenType type) noexcept { _screenType = type; }
    // The three accessors lock weak links and give null when the object is not wired or is gone.
    std::shared_ptr<CampBuildingVisual> Visual() const { return _visual.lock(); }
    std::shared_ptr<CampBuildingView> View() const { return _campBuildingView.lock(); }
    std::shared_ptr<CampBuildingPresenter> Presenter() const { return _campBuildingPresenter.lock(); }
    // The timer is created with the building, so it is there even before Construct.
    const std::shared_ptr<BuildTimerComponent>& TimerComponent() const noexcept { return _buildTimerComponent; }
    const std::shared_ptr<BuildingUpgradeConfig>& UpgradeConfig() const noexcept { return _upgradeConfig; }
    const std::shared_ptr<Gameplay::CampBuildingConfig>& BuildingConfig() const noexcept { return _buildingConfig; }

    // The level everything else reads; DebugLevel replaces it when not -1.
    const std::shared_ptr<Corvel::Elements::ReactiveInt>& Level() const noexcept { return _level; }
    // Only -1 means no override; 0 is a real debug level and shows the building as not built.
    int DebugLevel = -1;
    // Kept apart from the level, which does not rise when a build starts. Going from 2 to 3, the
    // level stays 2 through the countdown and the wait, and becomes 3 on confirmation.
    bool IsUpgrading = false;
    // The countdown ran out and the upgrade waits for confirmation; not saved.
    bool IsCompleted = false;
    const std::shared_ptr<Corvel::Elements::ReactiveVariable<CheckBuildingUpgradeDataPtr>>& CheckUpgradeData() const noexcept {
        return _checkUpgradeData;
    }

    // Called from the controller's Init, once the building's upgrade object is made.
    void Construct(const std::shared_ptr<BuildingUpgradeController>& controller);
    // The duration is in seconds, the same unit in which offline time is later taken off the
    // countdown.
    void StartUpgrade(float duration);
    // Countdown progress back to 0, then the level published.
    void SetupLevel(int level);
    void SendResult(CheckBuildingUpgradeDataPtr checkData);
    // Opening and closing only raise the signal; no state changes here, so the visible effect is
    // up to the subscribers.
    void OpenBuilding() { OnOpened.Invoke(PlaceType()); }
    void CloseBuilding() { OnClosed.Invoke(PlaceType()); }
    void ActivateCamera();
    void DeactivateCamera();
    void ActivateUpgradeButton();
    void DeactivateUpgradeButton();
    // Stop or go on with the build countdown, its remaining time kept.
    void StopUpgrade() { _buildTimerComponent->StopTimer(); }
    // Pausing and resuming touch the countdown alone. IsUpgrading keeps its value, so a paused
    // build is still saved as an upgrade in progress.
    void PlayUpgrade() { _buildTimerComponent->PlayTimer(); }
    // Only tells the listeners; the level and the flags are not changed here.
    void OnUpgrade() { OnUpgradeFinished.Invoke(); }
    void OnStartGame();

    // Wiring done in code instead of the scene data.
    void SetUpgradeConfig(std::shared_ptr<BuildingUpgradeConfig> config) { _upgradeConfig = std::move(config); }
    void SetBuildingConfig(std::shared_ptr<Gameplay::CampBuildingConfig> config) { _buildingConfig = std::move(config); }
    // This setter and the next three store weak links, so the caller or the scene has to keep the
    // objects alive.
    void SetVisual(const std::shared_ptr<CampBuildingVisual>& visual) { _visual = visual; }
    void SetView(const std::shared_ptr<CampBuildingView>& view) { _campBuildingView = view; }
    void SetPresenter(const std::shared_ptr<CampBuildingPresenter>& presenter) { _campBuildingPresenter = presenter; }
    void SetCameraView(const std::shared_ptr<Engine::GameObject>& camera) { _cameraView = camera; }

    static void Register(Engine::TypeBuilder<CampBuilding> type);

protected:
    // Every rendered frame, whatever the game cycle does.
    void Update() override;

private:
    // Storage applies until SetScreenType or the type data sets another value.
    CampScreenType _screenType = CampScreenType::Storage;
    // Weak links, so a view or presenter that holds its building does not form an ownership cycle
    // with it.
    std::weak_ptr<CampBuildingVisual> _visual;
    std::weak_ptr<CampBuildingView> _campBuildingView;
    std::weak_ptr<CampBuildingPresenter> _campBuildingPresenter;
    // Made here rather than wired, which lets StopUpgrade and PlayUpgrade use it without a null
    // test. The timer points back to the building with a plain pointer, so a copy of this shared
    // pointer must not be used after the building is gone.
    std::shared_ptr<BuildTimerComponent> _buildTimerComponent = std::make_shared<BuildTimerComponent>();
    std::shared_ptr<BuildingUpgradeConfig> _upgradeConfig;
    std::shared_ptr<Gameplay::CampBuildingConfig> _buildingConfig;
    std::weak_ptr<Engine::GameObject> _cameraView;
    // Starts at 0, the not built state, until SetupLevel publishes a level. Subscribers attach to
    // this object, so replacing it instead of changing its value would cut them off.
    std::shared_ptr<Corvel::Elements::ReactiveInt> _level = std::make_shared<Corvel::Elements::ReactiveInt>(0);
    std::shared_ptr<Corvel::Elements::ReactiveVariable<CheckBuildingUpgradeDataPtr>> _checkUpgradeData =
        std::make_shared<Corvel::Elements::ReactiveVariable<CheckBuildingUpgradeDataPtr>>();
};

} // namespace Game::Meta
