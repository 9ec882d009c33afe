#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Game/Meta/Quests/IQuestInteractiveObjectsService.h"

namespace Game::Meta {

// The spots the quest pointer shows, by key.
class QuestTrackPointsService : public IQuestInteractiveObjectsService<std::weak_ptr<Engine::Transform>> {};

} // namespace Game::Meta
