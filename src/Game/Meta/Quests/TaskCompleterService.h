#pragma once

#include <memory>

#include "Game/Meta/Quests/ITaskCompleter.h"
#include "Game/Meta/Quests/IQuestInteractiveObjectsService.h"

namespace Game::Meta {

// The scene tasks that location quests wait for, by key.
class TaskCompleterService : public IQuestInteractiveObjectsService<std::weak_ptr<Game::Meta::ITaskCompleter>> {};

} // namespace Game::Meta
