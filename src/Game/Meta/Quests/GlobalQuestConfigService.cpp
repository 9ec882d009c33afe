/*
 * Exposes the list of global quest configs as a data field and finds one by id with a linear scan.
 */
#include "Game/Meta/Quests/GlobalQuestConfigService.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Quests/GlobalQuestConfig.h"

namespace Game::Meta {

static const Engine::TypeRegistration<GlobalQuestConfigService> s_type{"Game::Meta::GlobalQuestConfigService"};

void GlobalQuestConfigService::Register(Engine::TypeBuilder<GlobalQuestConfigService> type) {
    type.Field("Configs", &GlobalQuestConfigService::Configs);
}

std::shared_ptr<GlobalQuestConfig> GlobalQuestConfigService::GetQuestConfig(const std::string& id) const {
    // Null entries are passed over, so a gap in the list cannot break the lookup.
    for (const auto& config : Configs)
        if (config && config->Id == id) return config;
    return nullptr;
}

} // namespace Game::Meta
