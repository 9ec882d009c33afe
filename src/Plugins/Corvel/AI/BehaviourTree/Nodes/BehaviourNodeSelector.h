#pragma once

#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeOrderedComposite.h"

namespace Corvel::AI {

// Runs its children in order until one does not fail, one child per tick: a failing child
// hands over to the next one on the next tick. Without children it fails.
template <class T>
class BehaviourNodeSelector : public BehaviourNodeOrderedComposite<T, BehaviourNode<T>::State::FAILURE> {
    using Base = BehaviourNodeOrderedComposite<T, BehaviourNode<T>::State::FAILURE>;

public:
    using Base::Base;
};

} // namespace Corvel::AI
