#pragma once

#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Corvel::Extensions {

// A condition record over a target entity: the callback tests the entity it is called with, not
// the one it was created for.
class IEntityConditionAsset_Entity : public virtual IEntityConditionAsset<Entities::EntityPtr> {};

} // namespace Corvel::Extensions
