#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// Shows and unlocks notes and reports notes read.
class NoteController : public virtual Engine::Object {};

} // namespace Game::Meta
