#pragma once

#include <string>
#include <utility>

#include "Engine/Tasks/Routine.h"
#include "Engine/Tweens/Tween.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Reserves the chosen grip point and, after the jump delay, jumps onto it; IsGrip takes hold
// `transitionTime` before the landing, when the node succeeds (the jump goes on to its end).
// An abort stops the jump, lets go of the point and, unless the Imp is dead, lets it fall.
class JumpToGripPointNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    JumpToGripPointNode(std::string name, float jumpDelay, float transitionTime)
        : EntityBehaviourNode(std::move(name)), _jumpDelay(jumpDelay), _transitionTime(transitionTime) {}

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    float _jumpDelay;
    float _transitionTime;
    Engine::RoutineHandle _routine;
    Engine::Tween _tween;
};

} // namespace Game::Gameplay
