#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"

namespace Corvel::Entities {

class IEntity;

// Called at the entity's Init, or when added to an initialized entity.
class IEntityInit : public virtual IEntityBehaviour {
public:
    virtual void Init(IEntity& entity) = 0;
};

} // namespace Corvel::Entities
