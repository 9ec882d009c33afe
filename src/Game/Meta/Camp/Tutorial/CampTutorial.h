#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The camp tutorial with its step state.
class CampTutorial : public virtual Engine::Object {};

} // namespace Game::Meta
