/*
 * Evaluates a predicate anew on each Run and keeps no result between ticks. Under a selector a
 * false result hands over to the next child on the next tick, while under a sequence it ends the
 * sequence with FAILURE.
 */
#pragma once

#include <string>
#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNode.h"

namespace Corvel::AI {

// SUCCESS when its condition holds for the source, else FAILURE; never RUNNING.
template <class T>
class BehaviourNodeCondition : public BehaviourNode<T> {
    using Base = BehaviourNode<T>;

public:
    using Predicate = Engine::Delegate<bool(T&)>;

    BehaviourNodeCondition(std::string name, Predicate condition)
        : Base(std::move(name)), _condition(std::move(condition)) {}

    const Predicate& Condition() const noexcept { return _condition; }

protected:
    typename Base::State OnUpdate(T& source, float) override {
        return _condition(source) ? Base::State::SUCCESS : Base::State::FAILURE;
    }

private:
    Predicate _condition;
};

} // namespace Corvel::AI
