#pragma once

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// The dash along the lane: the direction (right when the target is strictly to the right, else left)
// is chosen on the first tick and kept; the speed falls linearly from DashSpeed to 0 over
// DashDuration (the agent's own speed never below MaxSpeed); an obstacle within the agent's radius
// plus one step sets IsCrushing and fails.
class AgentDashMovingNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnEnable(Corvel::Entities::IEntity& source) override;
    void OnDisable(Corvel::Entities::IEntity& source) override;

private:
    float _timer = 0.0f;
    Engine::Vector3 _direction = Engine::Vector3::Zero();
};

} // namespace Game::Gameplay
