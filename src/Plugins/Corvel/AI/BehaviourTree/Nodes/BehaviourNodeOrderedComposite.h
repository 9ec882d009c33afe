#pragma once

#include <cstddef>

#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeComposite.h"

namespace Corvel::AI {

// Runs its children in order, one child per tick, while they give MOVE_ON: such a child hands
// over to the next one on the next tick, any other result ends the node with that result, and
// the last child's MOVE_ON (or having no children) ends it with MOVE_ON. The selector moves on
// when a child fails, the sequence when one succeeds.
template <class T, typename BehaviourNode<T>::State MOVE_ON>
class BehaviourNodeOrderedComposite : public BehaviourNodeComposite<T> {
    using Base = BehaviourNodeComposite<T>;
    using State = typename BehaviourNode<T>::State;

public:
    using NodeList = typename Base::NodeList;

    using Base::Base;

    int NodeIndex() const noexcept { return _nodeIndex; }

protected:
    void OnEnable(T&) override { _nodeIndex = 0; }

    State OnUpdate(T& source, float deltaTime) override {
        const int count = static_cast<int>(this->_nodes.size());
        if (count == 0) return MOVE_ON;
        const State state = this->_nodes[static_cast<std::size_t>(_nodeIndex)]->Run(source, deltaTime);
        if (state != MOVE_ON) return state;
        if (_nodeIndex == count - 1) return MOVE_ON;
        ++_nodeIndex;
        return State::RUNNING;
    }

    void OnAbort(T& source) override {
        if (!this->_nodes.empty()) this->_nodes[static_cast<std::size_t>(_nodeIndex)]->Abort(source);
    }

private:
    int _nodeIndex = 0;
};

} // namespace Corvel::AI
