#pragma once

#include <memory>

#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Quests/IQuestInteractiveObjectsService.h"

namespace Game::Meta {

// The camp buildings whose levels quests check, by building type name.
class CheckCampBuildingLevelService : public IQuestInteractiveObjectsService<std::weak_ptr<Game::Meta::CampBuilding>> {};

} // namespace Game::Meta
