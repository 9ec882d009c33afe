#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The registry of all, started and completed quests.
class GlobalQuestManager : public virtual Engine::Object {};

} // namespace Game::Meta
