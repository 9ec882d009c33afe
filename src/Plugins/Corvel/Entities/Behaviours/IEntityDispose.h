#pragma once

#include "Engine/Core/Object.h"

namespace Corvel::Entities {

class IEntity;

// Called at the entity's Dispose, or when deleted from an initialized entity. Not a behaviour
// by itself: an object is added through IEntityBehaviour, so it also implements another role.
class IEntityDispose : public virtual Engine::Object {
public:
    virtual void Dispose(IEntity& entity) = 0;
};

} // namespace Corvel::Entities
