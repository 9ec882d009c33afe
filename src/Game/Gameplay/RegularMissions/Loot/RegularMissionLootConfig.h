#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/RegularMissions/Loot/RegularMissionRandomLootConfig.h"
#include "Game/Meta/Inventory/Items/Loot.h"

namespace Game::Gameplay {

// The loot of a generated mission: items every generation holds, then budgeted random series.
class RegularMissionLootConfig : public virtual Engine::Object {
public:
    std::vector<Meta::Loot> GeneralLoot;
    std::vector<std::shared_ptr<RegularMissionRandomLootConfig>> RandomLoot;

    static void Register(Engine::TypeBuilder<RegularMissionLootConfig> type);
};

} // namespace Game::Gameplay
