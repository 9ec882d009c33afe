/*
 * Holds the camp HUD's widgets and passes the camp's life cycle on to two presenters. The
 * constructor creates the HUD presenter around this view, Init creates the one for the upgrade
 * window, and the start and finish callbacks reach both. Widgets are weak references filled from
 * scene data or the setters, while the presenters are owned here.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/UI/ScreenView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingButtonDictionary.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Meta {

class CampBuildingUpgradePresenter;
class CampBuildingUpgradeView;
class CampHudViewPresenter;

// The camp HUD: its views shown and hidden together, the building buttons, the world-map
// button, the upgrade window and the navigation bar. A system of the camp context.
class CampHudView : public Gameplay::ScreenView,
                    public virtual Corvel::Contexts::IInitSystem,
                    public virtual Modules::Gameplay::IGameStartListener,
                    public virtual Modules::Gameplay::IGameFinishListener {
public:
    // Defined in the .cpp, since make_shared needs the complete presenter type and this header
    // only declares it.
    CampHudView();
    ~CampHudView() override;

    // The window presenters of the buildings, then the upgrade window's presenter.
    void Init(Corvel::Contexts::IContext& context) override;
    void OnStartGame() override;
    void OnFinishGame() override;
    void Show() override;
    void Hide() override;

    const CampBuildingButtonDictionary& BuildingButtons() const noexcept { return _buildingButtons; }
    const std::shared_ptr<CampBuildingUpgradePresenter>& BuildingUpgradePresenter() const noexcept { return _campBuildingsUpgradePresenter; }
    const std::shared_ptr<Meta::CampHudViewPresenter>& HudViewPresenter() const noexcept { return _campHudViewPresenter; }
    // Null when no bar was set or it has been destroyed, so check the result on each call.
    std::shared_ptr<CampNavigationView> NavigationView() const { return _navigationView.lock(); }
    std::shared_ptr<Modules::BaseUI::SimpleButton> OpenWorldMapButton() const { return _openWorldMapButton.lock(); }

    // Wiring done in code instead of the scene data.
    void SetNavigationView(const std::shared_ptr<CampNavigationView>& view) { _navigationView = view; }
    void SetBuildingButtons(CampBuildingButtonDictionary buttons) { _buildingButtons = std::move(buttons); }
    // Call it before Init, which locks the view once for the presenter; a later call does not
    // reach a presenter already made.
    void SetUpgradeView(const std::shared_ptr<CampBuildingUpgradeView>& view) { _campBuildingUpgradeView = view; }
    void SetUIViews(std::vector<std::weak_ptr<Modules::BaseUI::BaseUIView>> views) { _uiViews = std::move(views); }

    static void Register(Engine::TypeBuilder<CampHudView> type);

private:
    // Show and Hide skip entries whose view is gone.
    std::vector<std::weak_ptr<Modules::BaseUI::BaseUIView>> _uiViews;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _openWorldMapButton;
    CampBuildingButtonDictionary _buildingButtons;
    std::weak_ptr<CampBuildingUpgradeView> _campBuildingUpgradeView;
    std::shared_ptr<Meta::CampHudViewPresenter> _campHudViewPresenter;
    std::weak_ptr<CampNavigationView> _navigationView;
    // Null until Init, because it needs the upgrade view, which is filled in after construction.
    std::shared_ptr<CampBuildingUpgradePresenter> _campBuildingsUpgradePresenter;
};

} // namespace Game::Meta
