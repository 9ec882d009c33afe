#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"

namespace Corvel::Entities {

class IEntity;

// Every late tick while the entity is enabled.
class IEntityLateUpdate : public virtual IEntityBehaviour {
public:
    virtual void OnLateUpdate(IEntity& entity, float deltaTime) = 0;
};

} // namespace Corvel::Entities
