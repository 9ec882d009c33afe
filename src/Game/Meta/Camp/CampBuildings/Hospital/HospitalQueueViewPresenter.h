#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuildingModel.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalHeroView.h"

namespace Game::Meta {

class HospitalBuilding;

// The cards of the heroes waiting for a slot, rebuilt on every queue change.
class HospitalQueueViewPresenter : public virtual Engine::Object {
public:
    HospitalQueueViewPresenter(const std::shared_ptr<HospitalBuilding>& building, const std::shared_ptr<Engine::Transform>& container,
                               std::shared_ptr<Engine::ObjectTemplate> heroView);

    void OnStartGame();
    void OnFinishGame();

    const std::vector<HospitalHeroViewPtr>& QueueCards() const noexcept { return _heroQueueCards; }

private:
    void OnQueueChanged(const std::vector<HospitalBuildingModel::HeroDataPtr>& queue);
    void OnCardClicked(HospitalHeroViewPtr card);

    std::weak_ptr<HospitalBuilding> _hospitalBuilding;
    std::shared_ptr<Engine::ObjectTemplate> _heroView;
    std::weak_ptr<Engine::Transform> _container;
    std::vector<HospitalHeroViewPtr> _heroQueueCards;
    std::weak_ptr<HospitalBuildingModel> _subscribed;
};

} // namespace Game::Meta
