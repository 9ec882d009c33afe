#pragma once

#include <memory>
#include <string>

#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/CheckDamageBehaviour.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Ball throws at the target: while the target is within ShootDistance and CanShoot holds, the
// boss stops and raises ShootAction, then waits out the shoot-attack timer. Between throws it
// succeeds once ShootCount has reached TargetShootCount; at any time once the damage taken since the start exceeds a tenth of
// the hit points it had then, or after `timeOut` seconds (a target that keeps out of reach must
// not hold the pattern for ever). Logs "Throw ball node failure" when a value is missing.
class ThrowBallNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    static constexpr float DEFAULT_TIME_OUT = 15.0f;
    static constexpr float TARGET_HEALTH_SHARE = 0.1f;

    explicit ThrowBallNode(std::string name, float timeOut = DEFAULT_TIME_OUT) : EntityBehaviourNode(std::move(name)), _timeOut(timeOut) {}

protected:
    void OnEnable(Corvel::Entities::IEntity& source) override;
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnDisable(Corvel::Entities::IEntity& source) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    float _timeOut;
    float _elapsed = 0.0f;
    std::shared_ptr<CheckDamageBehaviour> _checkDamageBehaviour;
    bool _isShootAttackRunning = false;
};

} // namespace Game::Gameplay
