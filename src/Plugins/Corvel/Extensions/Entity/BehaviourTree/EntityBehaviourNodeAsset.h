#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/BehaviourNodeAsset.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/IEntityBehaviourNodeAsset.h"

namespace Corvel::Extensions {

// The base of the game's node assets: a subclass holds the node's configuration and builds a new
// node in Create(name) at every call, so one asset serves any number of trees. Its Register
// starts with `type.Base<EntityBehaviourNodeAsset>()` (the field "name").
class EntityBehaviourNodeAsset : public AI::BehaviourNodeAsset<Entities::IEntity>,
                                 public virtual IEntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<EntityBehaviourNodeAsset> type) {
        type.Base<AI::BehaviourNodeAsset<Entities::IEntity>>();
    }
};

} // namespace Corvel::Extensions
