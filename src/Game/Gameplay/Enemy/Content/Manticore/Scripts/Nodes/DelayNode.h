#pragma once

#include <string>

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// RUNNING for `delay` seconds of tree time, then SUCCESS (at once for 0).
class DelayNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    DelayNode(std::string name, float delay) : EntityBehaviourNode(std::move(name)), _delay(delay) {}

protected:
    void OnEnable(Corvel::Entities::IEntity&) override { _timer = 0.0f; }
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity&) override { _timer = _delay; }

private:
    float _delay;
    float _timer = 0.0f;
};

} // namespace Game::Gameplay
