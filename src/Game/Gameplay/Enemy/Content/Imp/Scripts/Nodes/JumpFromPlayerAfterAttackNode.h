#pragma once

#include <string>
#include <utility>

#include "Engine/Tasks/Routine.h"
#include "Engine/Tweens/Tween.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// After a strike, the jump straight away from the target along x by JumpDistance to the nearest
// landing spot, after the jump delay; SUCCESS at once without a spot. An abort stops it and, unless
// the Imp is dead, lets it fall.
class JumpFromPlayerAfterAttackNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    JumpFromPlayerAfterAttackNode(std::string name, float jumpDelay) : EntityBehaviourNode(std::move(name)), _jumpDelay(jumpDelay) {}

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnDisable(Corvel::Entities::IEntity& source) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    float _jumpDelay;
    bool _isRunning = false;
    Engine::RoutineHandle _routine;
    bool _isAborted = false;
    Engine::Tween _tween;
};

} // namespace Game::Gameplay
