#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Squad/GunType.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"

namespace Game::Meta {

class DetailConfig;

// The details of every gun type at their starting levels (context key 39), for the screens that
// show a detail nobody owns yet.
class IGunDetailService : public virtual Engine::Object {
public:
    using DetailsVector = std::vector<std::shared_ptr<DetailData>>;

    // The stored list of the pair itself.
    virtual DetailsVector& GetDetails(Gameplay::GunType gunType, Gameplay::GunDetailType detailType) = 0;
    virtual bool TryGetDetail(const std::string& id, std::shared_ptr<DetailData>& detailData) const = 0;
    // The details of the configs' ids in their order; an id the service lacks is skipped with a warning.
    virtual DetailsVector GetDetails(const std::vector<std::shared_ptr<DetailConfig>>& detailConfigs) const = 0;
};

} // namespace Game::Meta
