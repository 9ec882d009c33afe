#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The world-map module of the camp.
class WorldMapModule : public virtual Engine::Object {};

} // namespace Game::Meta
