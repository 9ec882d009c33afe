#pragma once

#include "Plugins/Corvel/Elements/Functions/IPredicate.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Corvel::Extensions {

// A test of a pair of entities (the owner first, then the other).
class IEntityPredicate_Entity : public virtual Elements::IPredicate<Entities::EntityPtr, Entities::EntityPtr> {};

} // namespace Corvel::Extensions
