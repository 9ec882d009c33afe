/*
 * Builds a leaf node that turns a predicate into success or failure, under the asset's configured
 * name; Condition() is called once per build, and the node keeps what it returned.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/BehaviourNodeAsset.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeCondition.h"

namespace Corvel::AI {

template <class T>
class BehaviourNodeAsset_Condition : public BehaviourNodeAsset<T> {
public:
    using NodePtr = typename BehaviourNodeAsset<T>::NodePtr;

    virtual Engine::Delegate<bool(T&)> Condition() const = 0;

protected:
    NodePtr Create(const std::string& name) const final {
        return std::make_shared<BehaviourNodeCondition<T>>(name, Condition());
    }
};

} // namespace Corvel::AI
