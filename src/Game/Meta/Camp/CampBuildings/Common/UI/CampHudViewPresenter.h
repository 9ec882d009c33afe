#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/ICampBuildingWindowPresenter.h"

namespace Corvel::Contexts {
class IContext;
} // namespace Corvel::Contexts

namespace Game::Meta {

class CampBuilding;
class CampHudView;

// One window presenter per camp building: the world map for the car, the building's screen
// for every other place.
class CampHudViewPresenter : public virtual Engine::Object {
public:
    explicit CampHudViewPresenter(CampHudView& hud) : _campHudView(&hud) {}

    // Engine::KeyNotFoundException for a place type the HUD has no button for.
    void Init(Corvel::Contexts::IContext& context);
    void OnStartGame();
    void OnFinishGame();
    std::shared_ptr<ICampBuildingWindowPresenter> GetPresenter(const CampBuilding& building) const;
    const std::vector<std::shared_ptr<ICampBuildingWindowPresenter>>& Presenters() const noexcept { return _campBuildingPresenters; }

private:
    // The HUD owns this presenter.
    CampHudView* _campHudView;
    std::vector<std::shared_ptr<ICampBuildingWindowPresenter>> _campBuildingPresenters;
};

} // namespace Game::Meta
