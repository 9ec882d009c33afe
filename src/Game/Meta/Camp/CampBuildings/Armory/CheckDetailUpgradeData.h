#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/Camp/CampBuildings/Common/CheckItemUpgradeData.h"

namespace Game::Meta {

// The material lines of one detail upgrade check, in configuration order.
class CheckDetailUpgradeData : public virtual Engine::Object {
public:
    std::vector<CheckItemUpgradeData> RarityItemUpgradeData;
};

} // namespace Game::Meta
