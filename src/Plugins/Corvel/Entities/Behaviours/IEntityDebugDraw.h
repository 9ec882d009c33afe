#pragma once

#include "Engine/Core/Object.h"

namespace Corvel::Entities {

class IEntity;

// Draws an entity's debug shapes in an editor; the running game never calls it.
class IEntityDebugDraw : public virtual Engine::Object {
public:
    virtual void OnDebugDraw(IEntity& entity) = 0;
};

} // namespace Corvel::Entities
