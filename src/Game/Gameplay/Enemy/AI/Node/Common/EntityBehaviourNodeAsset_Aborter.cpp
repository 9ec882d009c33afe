/*
 * Builds an aborter from data by creating the inner node first and wrapping it; the name passed to
 * Create goes unused.
 */
#include "Game/Gameplay/Enemy/AI/Node/Common/EntityBehaviourNodeAsset_Aborter.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/Enemy/AI/Node/Common/EntityBehaviourNodeAborter.h"

namespace Game::Gameplay {

EntityBehaviourNodeAsset_Aborter::NodePtr EntityBehaviourNodeAsset_Aborter::Create(const std::string&) const {
    if (!Node) throw Engine::ArgumentNullException("Node");
    // The list is copied but its pointers are shared, so aborters made from one asset test the
    // same predicate objects while each remembers its own results.
    return std::make_shared<EntityBehaviourNodeAborter>(Node->Create(), Conditions);
}

void EntityBehaviourNodeAsset_Aborter::Register(Engine::TypeBuilder<EntityBehaviourNodeAsset_Aborter> type) {
    type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>()
        .Field("Conditions", &EntityBehaviourNodeAsset_Aborter::Conditions)
        .Field("Node", &EntityBehaviourNodeAsset_Aborter::Node);
}

static const Engine::TypeRegistration<EntityBehaviourNodeAsset_Aborter> s_type{"Game::Gameplay::EntityBehaviourNodeAsset_Aborter"};

} // namespace Game::Gameplay
