#pragma once

#include "Engine/Core/Object.h"

namespace Corvel::Contexts {

// Marker of everything a context keeps as a system.
class ISystem : public virtual Engine::Object {};

} // namespace Corvel::Contexts
