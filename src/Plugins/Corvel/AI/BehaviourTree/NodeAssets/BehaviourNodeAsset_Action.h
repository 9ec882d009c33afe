/*
 * Builds a leaf node that runs one callback, under the asset's configured name; a subclass
 * supplies the callback through Action(), which is asked for again at each Create.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/BehaviourNodeAsset.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeAction.h"

namespace Corvel::AI {

template <class T>
class BehaviourNodeAsset_Action : public BehaviourNodeAsset<T> {
public:
    using NodePtr = typename BehaviourNodeAsset<T>::NodePtr;

    virtual Engine::Action<T&> Action() const = 0;

protected:
    NodePtr Create(const std::string& name) const final {
        return std::make_shared<BehaviourNodeAction<T>>(name, Action());
    }
};

} // namespace Corvel::AI
