#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The registry of scene entities by key.
class SceneEntityService : public virtual Engine::Object {};

} // namespace Game::Meta
