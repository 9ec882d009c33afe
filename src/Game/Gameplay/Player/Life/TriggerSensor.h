#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// Reports colliders entering, staying in and leaving its trigger.
class TriggerSensor : public virtual Engine::Object {};

} // namespace Game::Gameplay
