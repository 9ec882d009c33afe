#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Body-part information of an entity by body zone.
class BodyParts : public virtual Engine::Object {};

} // namespace Game::Gameplay
