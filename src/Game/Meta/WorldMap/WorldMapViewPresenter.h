/*
 * Declares the presenter that opens and closes the map and controls its close button. Wire takes
 * the views, buttons and camera objects in one bundle, and they are stored weakly, so the
 * presenter keeps none of them alive.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/WorldMap/WorldMapLocationView.h"
#include "Game/Meta/WorldMap/WorldMapSquadView.h"
#include "Game/Meta/WorldMap/WorldMapView.h"
#include "Modules/BaseUI/BaseButton.h"

namespace Game::Meta {

// A forward declaration is enough while the class appears here only inside smart pointers; code
// that calls it needs the full header.
class WorldMapPointsManager;

// Opens and closes the map over the camp.
class WorldMapViewPresenter : public virtual Engine::Object {
public:
    ~WorldMapViewPresenter() override;

    void OnStartGame();
    void OnFinishGame();
    void OpenWorldMap();
    void CloseWorldMap();
    // The transfer panel calls this when it opens and ShowCloseButton when it closes, so the two
    // belong together as a pair.
    void HideCloseButton();
    void ShowCloseButton();
    void ActivateCloseButton();
    void DeactivateCloseButton();

    // Shared only for the hand-over: once Parts is gone, other owners must keep these objects
    // alive.
    struct Parts {
        std::shared_ptr<Meta::WorldMapView> MapView;
        std::shared_ptr<WorldMapPointsManager> PointsManager;
        std::shared_ptr<Modules::BaseUI::BaseButton> OpenButton, CloseButton, InventoryButton;
        std::shared_ptr<Engine::GameObject> WorldMapCamera, CameraInTransition, CameraOutTransition;
        std::shared_ptr<WorldMapSquadView> SquadView;
        std::shared_ptr<WorldMapLocationView> LocationView;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<WorldMapViewPresenter> type);

private:
    std::weak_ptr<WorldMapView> _worldMapView;
    std::weak_ptr<WorldMapPointsManager> _worldMapPointsManager;
    std::weak_ptr<Modules::BaseUI::BaseButton> _openButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _closeButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _inventoryButton;
    std::weak_ptr<Engine::GameObject> _worldMapCamera;
    std::weak_ptr<WorldMapSquadView> _worldMapSquadView;
    std::weak_ptr<WorldMapLocationView> _mapLocationView;
    std::weak_ptr<Engine::GameObject> _cameraInTransition;
    std::weak_ptr<Engine::GameObject> _cameraOutTransition;
    bool _isBound = false;
};

} // namespace Game::Meta
