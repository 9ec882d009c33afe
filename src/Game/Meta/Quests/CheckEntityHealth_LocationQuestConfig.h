#pragma once

#include <memory>
#include <string>

#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// Completes when the keyed scene entity's hit points change to the need or below.
class CheckEntityHealth_LocationQuestConfig : public LocationQuestConfig {
public:
    std::string EntityKey;
    float NeedHealthPoints = 0.0f;

    std::shared_ptr<LocationQuest> CreateQuest() override;

    static void Register(Engine::TypeBuilder<CheckEntityHealth_LocationQuestConfig> type);
};

} // namespace Game::Meta
