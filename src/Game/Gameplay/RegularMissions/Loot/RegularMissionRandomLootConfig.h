#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/RegularMissions/Loot/LootCost.h"

namespace Game::Gameplay {

// A series of weighted draws that spends a budget.
class RegularMissionRandomLootConfig : public virtual Engine::Object {
public:
    float TotalLootCost = 0.0f;
    std::vector<LootCost> LootCosts;

    static void Register(Engine::TypeBuilder<RegularMissionRandomLootConfig> type);
};

} // namespace Game::Gameplay
