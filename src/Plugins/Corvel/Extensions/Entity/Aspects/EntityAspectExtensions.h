/*
 * Free functions that put the entity first and pass straight to the aspect, keeping no record of
 * what was applied.
 */
#pragma once

#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/IEntityAspect.h"

namespace Corvel::Extensions {

inline void ApplyAspect(Entities::IEntity& entity, IEntityAspect& aspect) { aspect.Apply(entity); }
inline void DiscardAspect(Entities::IEntity& entity, IEntityAspect& aspect) { aspect.Discard(entity); }

} // namespace Corvel::Extensions
