#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"

namespace Corvel::Entities {

class IEntity;

// Called at the entity's Disable, or when deleted from an enabled entity.
class IEntityDisable : public virtual IEntityBehaviour {
public:
    virtual void Disable(IEntity& entity) = 0;
};

} // namespace Corvel::Entities
