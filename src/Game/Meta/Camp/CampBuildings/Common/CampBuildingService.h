#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The holder of the camp buildings, searched by place type.
class CampBuildingService : public virtual Engine::Object {};

} // namespace Game::Meta
