#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The registry of scene task completers by key.
class TaskCompleterService : public virtual Engine::Object {};

} // namespace Game::Meta
