#pragma once

#include "Engine/Core/Object.h"

namespace Corvel::Entities {

// Marker under which behaviours are added to, kept in and handed out by an entity.
class IEntityBehaviour : public virtual Engine::Object {};

} // namespace Corvel::Entities
