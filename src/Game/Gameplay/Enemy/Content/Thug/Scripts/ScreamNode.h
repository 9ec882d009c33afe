#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// The Thug's scream: "StartAggressive" and IsAggressive on the first tick, RUNNING for
// AggressiveDuration seconds; IsAggressive is cleared when the node is disabled.
class ScreamNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnEnable(Corvel::Entities::IEntity& source) override;
    void OnDisable(Corvel::Entities::IEntity& source) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    float _timer = 0.0f;
};

} // namespace Game::Gameplay
