/*
 * Wraps a child node and restarts its work when a watched condition flips. Each update compares
 * the conditions with their remembered results, aborts the child on the first difference, then
 * runs it in the same tick.
 */
#include "Game/Gameplay/Enemy/AI/Node/Common/EntityBehaviourNodeAborter.h"

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"

namespace Game::Gameplay {

EntityBehaviourNodeAborter::EntityBehaviourNodeAborter(NodePtr node, PredicateList conditions)
    : EntityBehaviourNode(node ? node->Name() : throw Engine::ArgumentNullException("node")), _node(std::move(node)) {
    _conditions.reserve(conditions.size());
    for (auto& predicate : conditions) {
        Condition& condition = _conditions.emplace_back();
        // Points into the object that predicate owns from the next line on, so it stays valid as
        // long as the Condition does.
        condition.kept = dynamic_cast<const IKeptPredicate*>(predicate.get());
        condition.predicate = std::move(predicate);
    }
}

EntityBehaviourNodeAborter::NodePtr EntityBehaviourNodeAborter::FindChild(std::string_view name) const {
    if (_node->Name() == name) return _node;
    return _node->FindChild(name);
}

EntityBehaviourNodeAborter::State EntityBehaviourNodeAborter::OnUpdate(Corvel::Entities::IEntity& source,
                                                                       float deltaTime) {
    const auto self = Corvel::Extensions::UnownedEntity(source);
    for (Condition& condition : _conditions) {
        const bool result = condition.kept ? condition.kept->Test(source, condition.read)
                                           : condition.predicate && condition.predicate->Invoke(self);
        if (result == condition.state) continue;
        condition.state = result;
        _node->Abort(source);
        // Later conditions keep their old state: if two flip together, the child is aborted this
        // tick for the first and next tick for the second.
        break;
    }
    return _node->Run(source, deltaTime);
}

} // namespace Game::Gameplay
