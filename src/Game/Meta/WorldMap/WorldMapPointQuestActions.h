#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// One step of a map point's visibility: from this location quest on (completed or current) the
// point is shown when Activate is set, hidden otherwise.
struct WorldMapPointQuestActions {
    std::shared_ptr<LocationQuestConfig> QuestConfig;
    bool Activate = false;

    static void Register(Engine::TypeBuilder<WorldMapPointQuestActions> type) {
        type.Field("QuestConfig", &WorldMapPointQuestActions::QuestConfig).Field("Activate", &WorldMapPointQuestActions::Activate);
    }
};

} // namespace Game::Meta
