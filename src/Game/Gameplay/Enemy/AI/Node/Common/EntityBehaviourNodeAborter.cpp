#include "Game/Gameplay/Enemy/AI/Node/Common/EntityBehaviourNodeAborter.h"

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"

namespace Game::Gameplay {

EntityBehaviourNodeAborter::EntityBehaviourNodeAborter(NodePtr node, PredicateList conditions)
    : EntityBehaviourNode(node ? node->Name() : throw Engine::ArgumentNullException("node")),
      _node(std::move(node)),
      _conditions(std::move(conditions)),
      _states(_conditions.size(), false) {}

EntityBehaviourNodeAborter::NodePtr EntityBehaviourNodeAborter::FindChild(std::string_view name) const {
    if (_node->Name() == name) return _node;
    return _node->FindChild(name);
}

EntityBehaviourNodeAborter::State EntityBehaviourNodeAborter::OnUpdate(Corvel::Entities::IEntity& source,
                                                                       float deltaTime) {
    const auto self = Corvel::Extensions::UnownedEntity(source);
    for (std::size_t i = 0; i < _conditions.size(); ++i) {
        const bool result = _conditions[i] && _conditions[i]->Invoke(self);
        if (result == _states[i]) continue;
        _states[i] = result;
        _node->Abort(source);
        break;
    }
    return _node->Run(source, deltaTime);
}

} // namespace Game::Gameplay
