#pragma once

#include "Plugins/Corvel/Elements/Functions/IPredicate.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Corvel::Extensions {

// A test of one entity.
class IEntityPredicate : public virtual Elements::IPredicate<Entities::EntityPtr> {};

} // namespace Corvel::Extensions
