#pragma once

#include <memory>

#include "Game/Meta/Camp/CampBuildings/Common/UI/ICampBuildingWindowPresenter.h"
#include "Modules/BaseUI/SelectableButton.h"

namespace Game::Meta {

class CampNavigationView;
class CampScreenView;

// Opens a building's camp screen from its HUD button (active once the building is built).
class CampBuildingTabPresenter : public virtual ICampBuildingWindowPresenter {
public:
    CampBuildingTabPresenter(const std::shared_ptr<Modules::BaseUI::SelectableButton>& openButton,
                             const std::shared_ptr<Meta::CampBuilding>& building,
                             const std::shared_ptr<CampNavigationView>& navigationView);
    ~CampBuildingTabPresenter() override;

    std::shared_ptr<Meta::CampBuilding> CampBuilding() const override { return _campBuilding.lock(); }
    void OnStartGame() override;
    void OnFinishGame() override;
    void OnOpenButtonClicked() override;

private:
    void OnLevelChanged(int level);
    void OnScreenHidden();
    void StopWatchingScreen();

    std::weak_ptr<Modules::BaseUI::SelectableButton> _openButton;
    std::weak_ptr<Meta::CampBuilding> _campBuilding;
    std::weak_ptr<CampNavigationView> _campNavigationView;
    // The screen view of the opened navigation entry.
    std::weak_ptr<CampScreenView> _navigationScreen;
    bool _watchingLevel = false;
};

} // namespace Game::Meta
