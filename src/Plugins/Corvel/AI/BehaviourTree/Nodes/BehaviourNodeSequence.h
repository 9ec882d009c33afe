#pragma once

#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeOrderedComposite.h"

namespace Corvel::AI {

// Runs its children in order until one does not succeed, one child per tick: a succeeding
// child hands over to the next one on the next tick. Without children it succeeds.
template <class T>
class BehaviourNodeSequence : public BehaviourNodeOrderedComposite<T, BehaviourNode<T>::State::SUCCESS> {
    using Base = BehaviourNodeOrderedComposite<T, BehaviourNode<T>::State::SUCCESS>;

public:
    using Base::Base;
};

} // namespace Corvel::AI
