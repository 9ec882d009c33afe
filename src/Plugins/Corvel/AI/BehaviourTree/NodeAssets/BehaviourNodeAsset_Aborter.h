#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/BehaviourNodeAsset.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeAborter.h"

namespace Corvel::AI {

// Builds an aborter over a new node of its Node asset; the aborter takes that node's name.
template <class T>
class BehaviourNodeAsset_Aborter : public BehaviourNodeAsset<T> {
public:
    using NodePtr = typename BehaviourNodeAsset<T>::NodePtr;

protected:
    virtual std::vector<Engine::Delegate<bool(T&)>> Conditions() const = 0;
    virtual std::shared_ptr<IBehaviourNodeAsset<T>> Node() const = 0;

    NodePtr Create(const std::string&) const final {
        const auto node = Node();
        if (!node) throw Engine::NullReferenceException();
        return std::make_shared<BehaviourNodeAborter<T>>(node->Create(), Conditions());
    }
};

} // namespace Corvel::AI
