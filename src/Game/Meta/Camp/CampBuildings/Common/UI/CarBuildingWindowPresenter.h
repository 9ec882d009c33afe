#pragma once

#include <memory>

#include "Game/Meta/Camp/CampBuildings/Common/UI/ICampBuildingWindowPresenter.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

class WorldMapModule;
class WorldMapView;

// The car opens the world map; hiding the map closes the car.
class CarBuildingWindowPresenter : public virtual ICampBuildingWindowPresenter {
public:
    explicit CarBuildingWindowPresenter(const std::shared_ptr<Meta::CampBuilding>& building);
    ~CarBuildingWindowPresenter() override;

    std::shared_ptr<Meta::CampBuilding> CampBuilding() const override { return _campBuilding.lock(); }
    // The module (camp key 66) and the map view (59) of the camp context.
    void OnStartGame() override;
    void OnFinishGame() override;
    void OnOpenButtonClicked() override;

private:
    void OnWorldMapHidden();
    // The map view as a view with show and hide (the world map's screen).
    std::shared_ptr<Modules::BaseUI::BaseUIView> MapScreen() const;

    std::weak_ptr<Meta::CampBuilding> _campBuilding;
    std::weak_ptr<WorldMapView> _worldMapView;
    std::weak_ptr<WorldMapModule> _worldMapModule;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _subscribedScreen;
};

} // namespace Game::Meta
