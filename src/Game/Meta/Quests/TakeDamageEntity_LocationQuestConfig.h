#pragma once

#include <memory>
#include <string>

#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// Completes when the keyed scene entity takes damage (or is dead already when the quest starts).
class TakeDamageEntity_LocationQuestConfig : public LocationQuestConfig {
public:
    std::string SceneEntityKey;

    std::shared_ptr<LocationQuest> CreateQuest() override;

    static void Register(Engine::TypeBuilder<TakeDamageEntity_LocationQuestConfig> type);
};

} // namespace Game::Meta
