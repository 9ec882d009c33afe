#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Meta {

class GlobalQuestConfig;

// The quest line: the global quests in the order they are played.
class GlobalQuestConfigService : public virtual Engine::Object {
public:
    std::vector<std::shared_ptr<GlobalQuestConfig>> Configs;

    // The first config with that id, or null.
    std::shared_ptr<GlobalQuestConfig> GetQuestConfig(const std::string& id) const;
    // An editor tool; nothing to do at run time.
    void FindAllQuestConfigs() {}

    static void Register(Engine::TypeBuilder<GlobalQuestConfigService> type);
};

} // namespace Game::Meta
