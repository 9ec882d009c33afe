/*
 * A leaf whose whole run fits in one tick: as its update does not return RUNNING, the base enables
 * and disables it within the same Run call, and the action is called once per Run.
 */
#pragma once

#include <string>
#include <utility>

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNode.h"

namespace Corvel::AI {

// Calls its action and succeeds in the same tick.
template <class T>
class BehaviourNodeAction : public BehaviourNode<T> {
    using Base = BehaviourNode<T>;

public:
    using Callback = Engine::Action<T&>;

    BehaviourNodeAction(std::string name, Callback action) : Base(std::move(name)), _action(std::move(action)) {}

    const Callback& Action() const noexcept { return _action; }

protected:
    typename Base::State OnUpdate(T& source, float) override {
        _action(source);
        return Base::State::SUCCESS;
    }

private:
    Callback _action;
};

} // namespace Corvel::AI
