#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Gameplay/Player/Squad/GunType.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/IGunDetailService.h"

namespace Game::Meta {

// The gun details of each gun kind by slot (camp context key 39): every (gun kind, slot) pair has
// a list from construction on. Its details belong to it alone and never change level.
class GunDetailService : public virtual IGunDetailService {
public:
    static constexpr int GUN_TYPE_COUNT = 3;
    static constexpr int DETAIL_TYPE_COUNT = 4;

    // One gun kind's details, a list per slot.
    struct DetailsList {
        std::array<DetailsVector, DETAIL_TYPE_COUNT> Details;
    };

    // Throws ArgumentOutOfRangeException for a value outside the enumerations.
    DetailsVector& GetDetails(Gameplay::GunType gunType, Gameplay::GunDetailType detailType) override;
    bool TryGetDetail(const std::string& id, std::shared_ptr<DetailData>& detailData) const override;
    DetailsVector GetDetails(const std::vector<std::shared_ptr<DetailConfig>>& detailConfigs) const override;

    void AddDetailsData(const DetailsVector& details);
    // Appends to its (gun kind, slot) list and files it by id: a later detail with the same id
    // replaces the earlier one by id while both stay in the lists.
    void AddDetailData(const std::shared_ptr<DetailData>& detail);

    const std::map<std::string, std::shared_ptr<DetailData>>& Details() const noexcept { return _details; }

private:
    std::map<std::string, std::shared_ptr<DetailData>> _details;
    std::array<DetailsList, GUN_TYPE_COUNT> _detailsLists;
};

} // namespace Game::Meta
