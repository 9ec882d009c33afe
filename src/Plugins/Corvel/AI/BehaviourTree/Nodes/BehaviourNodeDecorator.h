/*
 * Forwards each tick to one wrapped node and calls optional actions around it. On a first tick
 * that also finishes, the order is enable action, update action, the wrapped node's whole run,
 * then disable action.
 */
#pragma once

#include <string_view>
#include <utility>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNode.h"

namespace Corvel::AI {

// Wraps a node with actions at its enable, disable, update and abort; named after the wrapped
// node. An action left empty is skipped.
template <class T>
class BehaviourNodeDecorator : public BehaviourNode<T> {
    using Base = BehaviourNode<T>;
    using State = typename Base::State;

public:
    using NodePtr = typename Base::NodePtr;
    using Callback = Engine::Action<T&>;

    // The base is initialised before _node, so the name is read while the parameter still holds
    // the node; moving it out earlier would leave Wrapped a null pointer to reject.
    BehaviourNodeDecorator(NodePtr node, Callback enableAction, Callback disableAction, Callback updateAction,
                           Callback abortAction)
        : Base(Wrapped(node).Name()),
          _node(std::move(node)),
          _enableAction(std::move(enableAction)),
          _disableAction(std::move(disableAction)),
          _updateAction(std::move(updateAction)),
          _abortAction(std::move(abortAction)) {}

    const NodePtr& Node() const noexcept { return _node; }

    NodePtr FindChild(std::string_view name) const override {
        if (_node->Name() == name) return _node;
        return _node->FindChild(name);
    }

protected:
    void OnEnable(T& source) override {
        if (_enableAction) _enableAction(source);
    }
    void OnDisable(T& source) override {
        if (_disableAction) _disableAction(source);
    }
    State OnUpdate(T& source, float deltaTime) override {
        if (_updateAction) _updateAction(source);
        // The wrapped node's state is returned unchanged, so the decorator finishes in the same
        // tick as that node.
        return _node->Run(source, deltaTime);
    }
    // The abort action runs before the wrapped node is stopped. The base calls OnDisable
    // afterwards, so an abort triggers the disable action as well.
    void OnAbort(T& source) override {
        if (_abortAction) _abortAction(source);
        _node->Abort(source);
    }

private:
    static const Base& Wrapped(const NodePtr& node) {
        if (!node) throw Engine::ArgumentNullException("node");
        return *node;
    }

    NodePtr _node;
    Callback _enableAction;
    Callback _disableAction;
    Callback _updateAction;
    Callback _abortAction;
};

} // namespace Corvel::AI
