#pragma once

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// The wind-up on first sight: RUNNING while MeleeAPI.IsPreparingAttack holds; the animation event
// "targetFound" or a push ends it. An enemy alerted by another one skips it.
class PrepareAttackNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnEnable(Corvel::Entities::IEntity& source) override;
    void OnDisable(Corvel::Entities::IEntity& source) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    void OnTargetFound();
    void OnPushed(Engine::Vector3 direction);
    void FinishPreparing();

    Corvel::Entities::IEntity* _source = nullptr;
};

} // namespace Game::Gameplay
