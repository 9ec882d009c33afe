#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Core::Player {

// Mirrors the hero's running, aiming and dead flags into its gun animator ("IsMoving",
// "IsAiming", "IsDead") as they change, from init to dispose.
class GunAnimatorBehaviour : public virtual Corvel::Entities::IEntityInit,
                             public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnMovingChanged(bool moving);
    void OnAimingChanged(bool aiming);
    void OnDeadChanged(bool dead);

    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isMoving;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isAiming;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isDead;
    std::shared_ptr<Engine::Animation::Animator> _animator;
};

} // namespace Game::Core::Player
