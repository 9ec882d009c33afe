#pragma once

#include <memory>
#include <string>

#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// Completes when the hero's level reaches the configured level.
class CheckHeroLevel_LocationQuestConfig : public LocationQuestConfig {
public:
    std::string HeroId;
    float Level = 1.0f;

    std::shared_ptr<LocationQuest> CreateQuest() override;

    static void Register(Engine::TypeBuilder<CheckHeroLevel_LocationQuestConfig> type);
};

} // namespace Game::Meta
