/*
 * Registers the hero hit-point quest's config with its two fields, creates the quest from it and
 * logs the health passed to Started; the watching is left to the HeroStatLocationQuest template,
 * which takes HeroHealthStat as its parameter.
 */
#include "Game/Meta/Quests/CheckHeroHealth_LocationQuest.h"

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"

namespace Game::Meta {

static const Engine::TypeRegistration<CheckHeroHealth_LocationQuestConfig> s_type{"Game::Meta::CheckHeroHealth_LocationQuestConfig"};

void CheckHeroHealth_LocationQuestConfig::Register(Engine::TypeBuilder<CheckHeroHealth_LocationQuestConfig> type) {
    type.Base<LocationQuestConfig>()
        .Field("HeroId", &CheckHeroHealth_LocationQuestConfig::HeroId)
        .Field("NeedHealthPoints", &CheckHeroHealth_LocationQuestConfig::NeedHealthPoints);
}

std::shared_ptr<LocationQuest> CheckHeroHealth_LocationQuestConfig::CreateQuest() {
    return std::make_shared<CheckHeroHealth_LocationQuest>(SelfAs<CheckHeroHealth_LocationQuestConfig>());
}

// Logs only: comparing the health with the need is the job of Reached.
void HeroHealthStat::Started(const Config& config, float health) { P::Log(fmt::format("DEBUG: health = {} ({})", health, config.HeroId)); }

} // namespace Game::Meta
