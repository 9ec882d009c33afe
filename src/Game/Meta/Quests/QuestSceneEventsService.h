#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The registry of scene events that location quests raise by key.
class QuestSceneEventsService : public virtual Engine::Object {};

} // namespace Game::Meta
