#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"

namespace Corvel::Entities {

class IEntity;

// Every update tick while the entity is enabled.
class IEntityUpdate : public virtual IEntityBehaviour {
public:
    virtual void OnUpdate(IEntity& entity, float deltaTime) = 0;
};

} // namespace Corvel::Entities
