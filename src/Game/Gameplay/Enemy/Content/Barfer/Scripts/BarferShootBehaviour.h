#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Engine::Animation {
class Animator;
}

namespace Game::Gameplay {

class AnimatorDispatcher;

// The ballistic acid shot: an accepted shoot request winds up ("RangeAttack", the range-attack
// timer); the "rangeAttack" event lobs the ball at the target and restarts the reload; the end of
// the range-attack timer restarts the reload once more.
class BarferShootBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                   public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnShoot();
    void OnRangeAttack();
    void OnRangeAttackTimerCompleted();

    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::Timer> _reloadingTimer;
    std::weak_ptr<AnimatorDispatcher> _animatorDispatcher;
    std::shared_ptr<Corvel::Elements::Timer> _rangeAttackTimer;
    std::weak_ptr<Engine::Animation::Animator> _animator;
};

} // namespace Game::Gameplay
