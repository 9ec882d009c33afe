#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The world map screen view.
class WorldMapView : public virtual Engine::Object {};

} // namespace Game::Meta
