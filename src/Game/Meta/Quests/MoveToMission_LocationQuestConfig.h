#pragma once

#include <memory>
#include <string>

#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// Completes when the squad travels from the camp's world map to the keyed map point.
class MoveToMission_LocationQuestConfig : public LocationQuestConfig {
public:
    std::string MissionKey;

    std::shared_ptr<LocationQuest> CreateQuest() override;

    static void Register(Engine::TypeBuilder<MoveToMission_LocationQuestConfig> type);
};

} // namespace Game::Meta
