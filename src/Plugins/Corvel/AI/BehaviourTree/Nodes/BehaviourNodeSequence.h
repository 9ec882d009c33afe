#pragma once

#include <string>
#include <utility>

#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeComposite.h"

namespace Corvel::AI {

// Runs its children in order until one does not succeed, one child per tick: a succeeding
// child hands over to the next one on the next tick. Without children it succeeds.
template <class T>
class BehaviourNodeSequence : public BehaviourNodeComposite<T> {
    using Base = BehaviourNodeComposite<T>;
    using State = typename BehaviourNode<T>::State;

public:
    using NodeList = typename Base::NodeList;

    BehaviourNodeSequence(std::string name, const NodeList& nodes) : Base(std::move(name), nodes) {}
    template <class Range>
    BehaviourNodeSequence(std::string name, const Range& nodes) : Base(std::move(name), nodes) {}

    int NodeIndex() const noexcept { return _nodeIndex; }

protected:
    void OnEnable(T&) override { _nodeIndex = 0; }

    State OnUpdate(T& source, float deltaTime) override {
        const int count = static_cast<int>(this->_nodes.size());
        if (count == 0) return State::SUCCESS;
        const State state = this->_nodes[static_cast<std::size_t>(_nodeIndex)]->Run(source, deltaTime);
        if (state != State::SUCCESS) return state;
        if (_nodeIndex == count - 1) return State::SUCCESS;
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
