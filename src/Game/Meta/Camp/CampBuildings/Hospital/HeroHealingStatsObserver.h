#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuildingModel.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {
class Squad;
} // namespace Game::Gameplay

namespace Game::Meta {

// Writes a healed hero's hit points onto its live entity: the camp's one player hero, or the
// squad hero elsewhere.
class HeroHealingStatsObserver : public virtual Modules::Gameplay::IGameStartListener,
                                 public virtual Modules::Gameplay::IGameFinishListener {
public:
    // The camp's one hero.
    static constexpr const char* CAMP_HERO_ID = "Roman_UpgradesList";

    explicit HeroHealingStatsObserver(const HospitalBuildingModelPtr& model) : _hospitalBuildingModel(model) {}

    void OnStartGame() override;
    void OnFinishGame() override;

private:
    void OnHealSlotChanged(HeroSlotPtr slot, HospitalBuildingModel::HeroDataPtr heroData);

    // The model owns nothing of this observer; the building owns both.
    std::weak_ptr<HospitalBuildingModel> _hospitalBuildingModel;
    std::weak_ptr<Gameplay::Squad> _squad;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> _player;
    std::weak_ptr<HospitalBuildingModel> _subscribed;
};

} // namespace Game::Meta
