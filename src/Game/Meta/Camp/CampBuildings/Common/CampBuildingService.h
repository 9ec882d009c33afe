#pragma once

#include "Engine/Core/Component.h"

namespace Game::Meta {

// The holder of the camp buildings, searched by place type.
class CampBuildingService : public Engine::Component {};

} // namespace Game::Meta
