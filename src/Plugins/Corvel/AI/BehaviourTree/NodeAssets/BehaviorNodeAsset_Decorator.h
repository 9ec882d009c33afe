/*
 * Turns a node asset and four callbacks supplied by a subclass into a runtime decorator.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/BehaviourNodeAsset.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeDecorator.h"

namespace Corvel::AI {

// Builds a decorator over a new node of its Node asset; the decorator takes that node's name.
template <class T>
class BehaviorNodeAsset_Decorator : public BehaviourNodeAsset<T> {
public:
    using NodePtr = typename BehaviourNodeAsset<T>::NodePtr;
    using Callback = Engine::Action<T&>;

protected:
    virtual std::shared_ptr<IBehaviourNodeAsset<T>> Node() const = 0;
    virtual Callback EnableAction() const = 0;
    virtual Callback DisableAction() const = 0;
    virtual Callback UpdateAction() const = 0;
    virtual Callback AbortAction() const = 0;

    // The base's Create() passes in the configured name, which is dropped here: an asset named A
    // over a node named B gives a decorator named B.
    NodePtr Create(const std::string&) const override {
        const auto node = Node();
        // A missing node asset stops the build before the dereference below, whereas the composite
        // asset skips a missing child and carries on.
        if (!node) throw Engine::NullReferenceException();
        return std::make_shared<BehaviourNodeDecorator<T>>(node->Create(), EnableAction(), DisableAction(),
                                                           UpdateAction(), AbortAction());
    }
};

} // namespace Corvel::AI
