#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Object.h"

namespace Corvel::AI {

// One node of a behaviour tree over a source object of type T, which every call receives.
// Run enables an idle node before its update and disables it after an update that finishes;
// Abort stops a running node (OnAbort, then OnDisable) and leaves an idle one alone.
template <class T>
class BehaviourNode : public virtual Engine::Object {
public:
    enum class State : int { RUNNING = 0, SUCCESS = 1, FAILURE = 2 };
    using NodePtr = std::shared_ptr<BehaviourNode>;

    explicit BehaviourNode(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const noexcept { return _name; }
    bool IsRunning() const noexcept { return _isRunning; }

    State Run(T& source, float deltaTime) {
        if (!_isRunning) {
            _isRunning = true;
            OnEnable(source);
        }
        const State state = OnUpdate(source, deltaTime);
        if (state != State::RUNNING) {
            _isRunning = false;
            OnDisable(source);
        }
        return state;
    }

    void Abort(T& source) {
        if (!_isRunning) return;
        _isRunning = false;
        OnAbort(source);
        OnDisable(source);
    }

    // A node below this one with the given name (exact, case-sensitive), else null.
    virtual NodePtr FindChild(std::string_view /*name*/) const { return nullptr; }

protected:
    virtual State OnUpdate(T& source, float deltaTime) = 0;
    virtual void OnEnable(T& /*source*/) {}
    virtual void OnDisable(T& /*source*/) {}
    virtual void OnAbort(T& /*source*/) {}

private:
    std::string _name;
    bool _isRunning = false;
};

} // namespace Corvel::AI
