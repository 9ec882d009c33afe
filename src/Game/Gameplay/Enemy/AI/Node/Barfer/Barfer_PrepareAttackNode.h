#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// The Barfer's wind-up before its first shot at a new target: RUNNING while IsPreparingAttack holds,
// which the shoot-delay timer's completion (started on enable) or an abort clears. No animation.
class Barfer_PrepareAttackNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnEnable(Corvel::Entities::IEntity& source) override;
    void OnDisable(Corvel::Entities::IEntity& source) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    void OnShootDelayCompleted();

    Corvel::Entities::IEntity* _source = nullptr;
};

} // namespace Game::Gameplay
