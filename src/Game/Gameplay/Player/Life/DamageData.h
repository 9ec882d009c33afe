#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay {

// The record of one hit's damage; one object per hit.
class DamageData : public virtual Engine::Object {};

} // namespace Game::Gameplay
