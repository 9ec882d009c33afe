/*
 * Feeds an entity's movement state to its animator. Init fetches the reactive variables, events
 * and animator and subscribes to the ones that exist; Dispose takes the same subscriptions back.
 * State flags and the jump are pushed from callbacks when they change, while OnUpdate smooths the
 * speed and sends it each frame. An entity may lack any of these parts, so each pointer is tested
 * before use.
 */
#include "Game/Gameplay/Player/Animation/AnimationBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Animation/AnimatorHash.h"

namespace Game::Core::Player {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::MeleeAPI;
using Corvel::Objects::VisualAPI;
using Corvel::Objects::WeaponAPI;

namespace {

// Zero is a sign of its own, so 0 and 1 count as different directions in OnUpdate.
int SignOf(float value) { return value > 0.0f ? 1 : value < 0.0f ? -1 : 0; }

} // namespace

void AnimationBehaviour::Init(Corvel::Entities::IEntity& entity) {
    // The fetched pointers are kept as members so that Dispose unsubscribes from the very objects
    // used here, without a second lookup.
    _lateralVelocity = CoreAPI::GetLateralVelocity(entity);
    _verticalVelocity = CoreAPI::GetVerticalVelocity(entity);
    _isMoving = CoreAPI::GetIsMoving(entity);
    _isGrounded = CoreAPI::GetIsGrounded(entity);
    _isAiming = WeaponAPI::GetIsAiming(entity);
    _moveDirection = CoreAPI::GetMoveDirection(entity);
    _rotateDirection = CoreAPI::GetRotateDirection(entity);
    _meleeAttackAction = MeleeAPI::GetMeleeAttackAction(entity);
    _jumpAction = CoreAPI::GetJumpAction(entity);
    _animator = VisualAPI::GetAnimator(entity);

    if (_verticalVelocity)
        _verticalVelocity->Subscribe(Engine::Action<float>::Bind<&AnimationBehaviour::OnVerticalVelocityChanged>(this));
    if (_isGrounded) _isGrounded->Subscribe(Engine::Action<bool>::Bind<&AnimationBehaviour::OnGroundedChanged>(this));
    if (_isAiming) _isAiming->Subscribe(Engine::Action<bool>::Bind<&AnimationBehaviour::OnAimingChanged>(this));
    if (_jumpAction) _jumpAction->Subscribe(Engine::Action<>::Bind<&AnimationBehaviour::OnJump>(this));
    if (_isMoving) _isMoving->Subscribe(Engine::Action<bool>::Bind<&AnimationBehaviour::OnMovingChanged>(this));
}

void AnimationBehaviour::Dispose(Corvel::Entities::IEntity&) {
    // Each subscription made in Init needs its counterpart here, or the variable would go on
    // calling this object after it is gone.
    if (_verticalVelocity)
        _verticalVelocity->Unsubscribe(
            Engine::Action<float>::Bind<&AnimationBehaviour::OnVerticalVelocityChanged>(this));
    if (_isGrounded) _isGrounded->Unsubscribe(Engine::Action<bool>::Bind<&AnimationBehaviour::OnGroundedChanged>(this));
    if (_isAiming) _isAiming->Unsubscribe(Engine::Action<bool>::Bind<&AnimationBehaviour::OnAimingChanged>(this));
    if (_jumpAction) _jumpAction->Unsubscribe(Engine::Action<>::Bind<&AnimationBehaviour::OnJump>(this));
    if (_isMoving) _isMoving->Unsubscribe(Engine::Action<bool>::Bind<&AnimationBehaviour::OnMovingChanged>(this));
}

void AnimationBehaviour::OnUpdate(Corvel::Entities::IEntity&, float deltaTime) {
    // Without an animator or a velocity the frame is skipped whole, and the smoothed speed keeps
    // its last value.
    if (!_animator || !_lateralVelocity) return;
    float target = _lateralVelocity->Value().SqrMagnitude();
    // Only the x signs matter: moving at x = -0.8 while facing x = 0.5 under aim turns a squared
    // speed of 25 into -25. If either direction is missing, the speed stays positive.
    if (_isAiming && _isAiming->Value() && _moveDirection && _rotateDirection &&
        SignOf(_moveDirection->Value().x) != SignOf(_rotateDirection->Value().x))
        target = -target; // walking backwards
    // Covers a share of the remaining gap each frame. With a deltaTime of 0.02 the share is 0.08,
    // so from 0 toward 25 the value goes to 2, then to 3.84. The clamp makes a long frame of 0.5 s
    // land on the target, where an unclamped share of 2 would overshoot it.
    _moveSpeed += (target - _moveSpeed) * Engine::Mathf::Clamp(MOVE_SPEED_LERP * deltaTime, 0.0f, 1.0f);
    _targetSpeed = target;
    _animator->SetFloat(AnimatorHash::s_MoveSpeed, _moveSpeed);
    if (_isMoving) _animator->SetBool(AnimatorHash::s_IsMoving, _isMoving->Value());
}

void AnimationBehaviour::OnVerticalVelocityChanged(float velocity) {
    // The comparison is strict, so a speed of exactly -2 is not yet falling, and small downward
    // speeds such as -1.5 leave the flag off.
    if (_animator) _animator->SetBool(AnimatorHash::s_IsFalling, velocity < FALLING_SPEED);
}

void AnimationBehaviour::OnGroundedChanged(bool grounded) {
    if (_animator) _animator->SetBool(AnimatorHash::s_IsGrounded, grounded);
}

void AnimationBehaviour::OnAimingChanged(bool aiming) {
    if (_animator) _animator->SetBool(AnimatorHash::s_IsAiming, aiming);
}

// "IsMoving" goes to the animator every frame instead.
void AnimationBehaviour::OnMovingChanged(bool) {}

void AnimationBehaviour::OnJump() {
    // A trigger rather than a bool, because the jump arrives as an event with no later change that
    // would clear it.
    if (_animator) _animator->SetTrigger(AnimatorHash::s_Jump);
}

static const Engine::TypeRegistration<AnimationBehaviour> s_type{"Game::Core::Player::AnimationBehaviour"};

} // namespace Game::Core::Player
