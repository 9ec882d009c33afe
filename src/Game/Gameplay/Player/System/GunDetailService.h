#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Game/Gameplay/Player/Squad/GunType.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/IGunDetailService.h"

namespace Game::Meta {

// The gun details of each gun kind by slot (camp context key 39): every (gun kind, slot) pair has
// a list from construction on.
class GunDetailService : public virtual IGunDetailService {
public:
    static constexpr int GUN_TYPE_COUNT = 3;
    static constexpr int DETAIL_TYPE_COUNT = 4;

    // One gun kind's details, a list per slot.
    struct DetailsList {
        std::array<std::vector<std::shared_ptr<DetailData>>, DETAIL_TYPE_COUNT> Details;
    };

    // Throws ArgumentOutOfRangeException for a value outside the enumerations.
    std::vector<std::shared_ptr<DetailData>>& GetDetails(Gameplay::GunType gunType, Gameplay::GunDetailType detailType);

private:
    std::array<DetailsList, GUN_TYPE_COUNT> _details;
};

} // namespace Game::Meta
