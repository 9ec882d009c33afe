#pragma once

#include <memory>
#include <vector>

#include "Game/Meta/Inventory/Items/Loot.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// Completes when the player inventory holds every listed item in its count.
class FindItemLocationQuestConfig : public LocationQuestConfig {
public:
    std::vector<Game::Meta::Loot> Loot;

    std::shared_ptr<LocationQuest> CreateQuest() override;

    static void Register(Engine::TypeBuilder<FindItemLocationQuestConfig> type);
};

} // namespace Game::Meta
