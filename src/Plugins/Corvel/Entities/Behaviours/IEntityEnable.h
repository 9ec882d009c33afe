#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"

namespace Corvel::Entities {

class IEntity;

// Called at the entity's Enable, or when added to an enabled entity.
class IEntityEnable : public virtual IEntityBehaviour {
public:
    virtual void Enable(IEntity& entity) = 0;
};

} // namespace Corvel::Entities
