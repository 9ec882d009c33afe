#pragma once

#include <memory>
#include <string>

#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// Completes when the hero's hit points reach the need (within 0.01).
class CheckHeroHealth_LocationQuestConfig : public LocationQuestConfig {
public:
    std::string HeroId;
    float NeedHealthPoints = 50.0f;

    std::shared_ptr<LocationQuest> CreateQuest() override;

    static void Register(Engine::TypeBuilder<CheckHeroHealth_LocationQuestConfig> type);
};

} // namespace Game::Meta
