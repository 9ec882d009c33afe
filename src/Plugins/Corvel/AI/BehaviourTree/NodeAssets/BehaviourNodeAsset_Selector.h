/*
 * Supplies the last step of the composite asset's build: the base has already created the children
 * in order and dropped missing assets, and this puts them under a named selector.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/BehaviourNodeAsset_Composite.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeSelector.h"

namespace Corvel::AI {

template <class T>
class BehaviourNodeAsset_Selector : public BehaviourNodeAsset_Composite<T> {
public:
    using NodePtr = typename BehaviourNodeAsset<T>::NodePtr;

protected:
    NodePtr Create(const std::string& name, std::vector<NodePtr> children) const final {
        return std::make_shared<BehaviourNodeSelector<T>>(name, children);
    }
};

} // namespace Corvel::AI
