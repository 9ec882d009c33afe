#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The registry of camp buildings whose levels quests check.
class CheckCampBuildingLevelService : public virtual Engine::Object {};

} // namespace Game::Meta
