#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset_Condition.h"

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"

namespace Corvel::Extensions {

Engine::Delegate<bool(Entities::IEntity&)> EntityBehaviourNodeAsset_Condition::Condition() const {
    if (auto self = weak_from_this().lock()) return [self](Entities::IEntity& entity) { return self->Test(entity); };
    return [this](Entities::IEntity& entity) { return Test(entity); };
}

// The predicates get a pointer to the tree's entity that does not own it, valid for the call.
bool EntityBehaviourNodeAsset_Condition::Test(Entities::IEntity& entity) const {
    return All(_conditions, UnownedEntity(entity));
}

void EntityBehaviourNodeAsset_Condition::Register(Engine::TypeBuilder<EntityBehaviourNodeAsset_Condition> type) {
    type.Base<AI::BehaviourNodeAsset<Entities::IEntity>>().Field("conditions", &EntityBehaviourNodeAsset_Condition::_conditions);
}

} // namespace Corvel::Extensions
