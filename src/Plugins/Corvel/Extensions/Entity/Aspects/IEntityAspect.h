#pragma once

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Corvel::Extensions {

// A reversible bundle of tags, values and behaviours: applied to an entity and discarded again.
class IEntityAspect : public virtual Engine::Object {
public:
    virtual void Apply(Entities::IEntity& entity) = 0;
    virtual void Discard(Entities::IEntity& entity) = 0;
};

} // namespace Corvel::Extensions
