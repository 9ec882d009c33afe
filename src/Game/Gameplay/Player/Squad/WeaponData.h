#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Squad/GunType.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"

namespace Game::Gameplay {

// A hero's gun: its kind, every detail the hero owns for it (by slot and by id) and the detail
// installed in each slot.
class WeaponData : public virtual Engine::Object {
public:
    using DetailPtr = std::shared_ptr<Meta::DetailData>;

    Gameplay::GunType GunType = Gameplay::GunType::ShootGun;
    std::map<GunDetailType, std::string> InstalledDetails;
    std::map<GunDetailType, std::vector<DetailPtr>> TypeDetails;
    std::map<std::string, DetailPtr> AllDetails;

    void Construct(Gameplay::GunType gunType, const std::vector<DetailPtr>& details);
    // Files the detail under its slot and its id; a detail with a known id replaces the earlier
    // one by id while both stay in the slot's list.
    void AddDetailData(const DetailPtr& detail);
    void AddInstalledDetail(GunDetailType type, const std::string& detailId);
    // The id and the slot must be known (KeyNotFoundException otherwise).
    const DetailPtr& GetDetail(const std::string& detailId) const;
    const std::vector<DetailPtr>& GetDetails(GunDetailType type) const;
    bool TryGetDetail(const std::string& detailId, DetailPtr& detail) const;
};

} // namespace Game::Gameplay
