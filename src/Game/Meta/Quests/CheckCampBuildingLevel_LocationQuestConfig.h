#pragma once

#include <memory>

#include "Game/Meta/Quests/CampBuildingType.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// Completes when the camp building of the type reaches the level.
class CheckCampBuildingLevel_LocationQuestConfig : public LocationQuestConfig {
public:
    Game::Meta::CampBuildingType CampBuildingType = Game::Meta::CampBuildingType::Storage;
    int CampBuildingLevel = 0;

    std::shared_ptr<LocationQuest> CreateQuest() override;

    static void Register(Engine::TypeBuilder<CheckCampBuildingLevel_LocationQuestConfig> type);
};

} // namespace Game::Meta
