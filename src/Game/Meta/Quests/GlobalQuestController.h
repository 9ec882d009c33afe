#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// Builds the quests from configuration and advances them.
class GlobalQuestController : public virtual Engine::Object {};

} // namespace Game::Meta
