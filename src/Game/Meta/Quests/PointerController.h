#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The on-screen pointers towards quest and task points.
class PointerController : public virtual Engine::Object {};

} // namespace Game::Meta
