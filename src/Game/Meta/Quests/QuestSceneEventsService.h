#pragma once

#include "Engine/UI/UIEvent.h"
#include "Game/Meta/Quests/IQuestInteractiveObjectsService.h"

namespace Game::Meta {

// The scene events that location quests fire on start and completion, by key.
class QuestSceneEventsService : public IQuestInteractiveObjectsService<Engine::UI::UIEvent<>> {};

} // namespace Game::Meta
