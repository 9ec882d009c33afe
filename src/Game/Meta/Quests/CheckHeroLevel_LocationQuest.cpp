/*
 * Registers the hero level quest's config with its hero id and level and creates the quest from
 * it; the watching is left to the HeroStatLocationQuest template, parameterized with
 * HeroLevelStat.
 */
#include "Game/Meta/Quests/CheckHeroLevel_LocationQuest.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Meta {

static const Engine::TypeRegistration<CheckHeroLevel_LocationQuestConfig> s_type{"Game::Meta::CheckHeroLevel_LocationQuestConfig"};

void CheckHeroLevel_LocationQuestConfig::Register(Engine::TypeBuilder<CheckHeroLevel_LocationQuestConfig> type) {
    type.Base<LocationQuestConfig>()
        .Field("HeroId", &CheckHeroLevel_LocationQuestConfig::HeroId)
        .Field("Level", &CheckHeroLevel_LocationQuestConfig::Level);
}

std::shared_ptr<LocationQuest> CheckHeroLevel_LocationQuestConfig::CreateQuest() {
    // Each call makes a separate quest object from the config.
    return std::make_shared<CheckHeroLevel_LocationQuest>(SelfAs<CheckHeroLevel_LocationQuestConfig>());
}

} // namespace Game::Meta
