#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Core::Player {

// Mirrors the hero's movement state into its animator: falling, grounded, aiming and the jump
// trigger as they change, and every frame a smoothed "MoveSpeed" (the squared speed, negative
// while walking backwards under aim) and "IsMoving".
class AnimationBehaviour : public virtual Corvel::Entities::IEntityInit,
                           public virtual Corvel::Entities::IEntityDispose,
                           public virtual Corvel::Entities::IEntityUpdate {
public:
    // Speed of the "MoveSpeed" smoothing, per second.
    static constexpr float MOVE_SPEED_LERP = 4.0f;
    // Vertical speeds below this count as falling.
    static constexpr float FALLING_SPEED = -2.0f;

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    float MoveSpeed() const noexcept { return _moveSpeed; }

private:
    template <class T>
    using Var = std::shared_ptr<Corvel::Elements::IReactiveVariable<T>>;

    void OnVerticalVelocityChanged(float velocity);
    void OnGroundedChanged(bool grounded);
    void OnAimingChanged(bool aiming);
    void OnMovingChanged(bool moving);
    void OnJump();

    Var<Engine::Vector3> _lateralVelocity;
    Var<float> _verticalVelocity;
    Var<bool> _isMoving;
    Var<bool> _isGrounded;
    Var<bool> _isAiming;
    Var<Engine::Vector3> _moveDirection;
    Var<Engine::Vector3> _rotateDirection;
    std::shared_ptr<Corvel::Elements::IEvent<>> _meleeAttackAction;
    std::shared_ptr<Corvel::Elements::IEvent<>> _jumpAction;
    std::shared_ptr<Engine::Animation::Animator> _animator;
    float _moveSpeed = 0.0f;
    float _targetSpeed = 0.0f;
};

} // namespace Game::Core::Player
