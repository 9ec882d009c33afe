#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"

namespace Corvel::Entities {

class IEntity;

// Every fixed tick while the entity is enabled.
class IEntityFixedUpdate : public virtual IEntityBehaviour {
public:
    virtual void OnFixedUpdate(IEntity& entity, float deltaTime) = 0;
};

} // namespace Corvel::Entities
