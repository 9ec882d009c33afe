#pragma once

#include "Engine/Tasks/Routine.h"
#include "Engine/Tweens/Tween.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Lets go of the held grip point and jumps down to its ground point; RUNNING while IsJumping. An
// abort stops the jump and, unless the Imp is dead, lets it fall.
class JumpFromGripNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    Engine::RoutineHandle _routine;
    bool _isAborted = false;
};

} // namespace Game::Gameplay
