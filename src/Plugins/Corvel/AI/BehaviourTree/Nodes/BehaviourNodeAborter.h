#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNode.h"

namespace Corvel::AI {

// Aborts its wrapped node when one of its conditions changes, then runs it (so an aborted node
// starts afresh in the same tick). Named after the wrapped node. Each tick walks the conditions
// in order and stops at the first change; later conditions are compared on a later tick.
// The remembered states are taken from the first evaluation, so only a real change aborts.
template <class T>
class BehaviourNodeAborter : public BehaviourNode<T> {
    using Base = BehaviourNode<T>;
    using State = typename Base::State;

public:
    using NodePtr = typename Base::NodePtr;
    using Predicate = Engine::Delegate<bool(T&)>;

    BehaviourNodeAborter(NodePtr node, std::vector<Predicate> conditions)
        : Base(Wrapped(node).Name()),
          _node(std::move(node)),
          _conditions(std::move(conditions)),
          _states(_conditions.size(), false) {}

    const NodePtr& Node() const noexcept { return _node; }
    const std::vector<Predicate>& Conditions() const noexcept { return _conditions; }
    const std::vector<bool>& States() const noexcept { return _states; }

    NodePtr FindChild(std::string_view name) const override {
        if (_node->Name() == name) return _node;
        return _node->FindChild(name);
    }

protected:
    State OnUpdate(T& source, float deltaTime) override {
        CheckConditions(source);
        return _node->Run(source, deltaTime);
    }

    void OnAbort(T& source) override { _node->Abort(source); }

private:
    void CheckConditions(T& source) {
        if (!_seeded) {
            for (std::size_t i = 0; i < _conditions.size(); ++i) _states[i] = _conditions[i](source);
            _seeded = true;
            return;
        }
        for (std::size_t i = 0; i < _conditions.size(); ++i) {
            const bool state = _conditions[i](source);
            if (state == _states[i]) continue;
            _states[i] = state;
            _node->Abort(source);
            return;
        }
    }

    static const Base& Wrapped(const NodePtr& node) {
        if (!node) throw Engine::ArgumentNullException("node");
        return *node;
    }

    NodePtr _node;
    std::vector<Predicate> _conditions;
    std::vector<bool> _states;
    bool _seeded = false;
};

} // namespace Corvel::AI
