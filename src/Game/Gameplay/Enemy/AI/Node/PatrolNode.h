#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Walks the enemy's waypoints in a loop, waiting each one's Duration once arrived (remaining
// distance below 0.1). It keeps RUNNING while it has waypoints; aborted, it stops the enemy and
// its next run fails once without moving.
class PatrolNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

    static constexpr float ARRIVED_DISTANCE = 0.1f;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnEnable(Corvel::Entities::IEntity& source) override;
    void OnDisable(Corvel::Entities::IEntity& source) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    bool _isAbort = false;
};

} // namespace Game::Gameplay
