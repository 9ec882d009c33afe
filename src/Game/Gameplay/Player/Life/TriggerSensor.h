#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay {

// Reports colliders entering, staying in and leaving its trigger.
class TriggerSensor : public Engine::Component {};

} // namespace Game::Gameplay
