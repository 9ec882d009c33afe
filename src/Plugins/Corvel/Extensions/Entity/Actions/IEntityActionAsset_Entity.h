#pragma once

#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"

namespace Corvel::Entities {

// An action record whose callback receives another entity.
class IEntityActionAsset_Entity : public virtual Extensions::IEntityActionAsset<EntityPtr> {};

} // namespace Corvel::Entities
