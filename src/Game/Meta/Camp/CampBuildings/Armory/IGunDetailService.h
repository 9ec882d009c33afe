#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The gun-detail service.
class IGunDetailService : public virtual Engine::Object {};

} // namespace Game::Meta
