#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The infirmary building.
class HospitalBuilding : public virtual Engine::Object {};

} // namespace Game::Meta
