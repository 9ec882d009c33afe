#pragma once

#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/IBehaviourNodeAsset.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Corvel::Extensions {

// The type of child-asset fields of entity node assets.
class IEntityBehaviourNodeAsset : public virtual AI::IBehaviourNodeAsset<Entities::IEntity> {};

} // namespace Corvel::Extensions
