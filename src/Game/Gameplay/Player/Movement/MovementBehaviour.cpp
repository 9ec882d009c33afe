/*
 * Computes the hero's horizontal velocity on each update from values that Init looks up once. An
 * update slides on steep ground, steers along the wanted direction, or just brakes. The result
 * goes back into the lateral velocity, which the next update reads again, so motion carries over
 * between frames through that shared variable and not through a member.
 */
#include "Game/Gameplay/Player/Movement/MovementBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Player/Movement/MovementUseCases.h"

namespace Game::Core::Player {

using Corvel::Objects::CoreAPI;
using Engine::Vector3;

void MovementBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _moveDirection = CoreAPI::GetMoveDirection(entity);
    _isGrounded = CoreAPI::GetIsGrounded(entity);
    _groundNormal = CoreAPI::GetGroundNormal(entity);
    _slopeAngleLimit = CoreAPI::GetSlopeAngleLimit(entity);
    _lateralVelocity = CoreAPI::GetLateralVelocity(entity);
    _canMove = CoreAPI::GetCanMove(entity);
    _maxSpeed = CoreAPI::GetMaxSpeed(entity);
    _airAcceleration = CoreAPI::GetAirAcceleration(entity);
    _deceleration = CoreAPI::GetDeceleration(entity);
    // One missing value turns the whole behaviour off, which lets OnUpdate dereference all of them
    // without further tests.
    _ready = _moveDirection && _isGrounded && _groundNormal && _slopeAngleLimit && _lateralVelocity && _canMove &&
             _maxSpeed && _airAcceleration && _deceleration;
}

void MovementBehaviour::OnUpdate(Corvel::Entities::IEntity&, float deltaTime) {
    if (!_ready) return;
    Vector3 direction = _moveDirection->Value();
    bool grounded = _isGrounded->Value();
    bool wantsToMove = direction.SqrMagnitude() > 0.0f && _canMove->Value();

    if (grounded && MovementUseCases::IsOnSlope(_groundNormal->Value(), _slopeAngleLimit->Value())) {
        // Projecting straight down onto the ground plane gives the steepest way downhill;
        // normalising makes the pull independent of the steepness. With the default 5 and a step
        // of 0.1 it adds 0.5. Input has no effect in this branch, which goes on to the braking
        // below.
        Vector3 slide = Vector3::ProjectOnPlane(Vector3::Down(), _groundNormal->Value()).Normalized();
        _lateralVelocity->SetValue(_lateralVelocity->Value() + slide * _slideAcceleration * deltaTime);
    } else if (wantsToMove) {
        Vector3 velocity = MovementUseCases::Accelerate(_lateralVelocity->Value(), direction, grounded,
                                                        _maxSpeed->Value(), _airAcceleration->Value(), deltaTime);
        float depth = grounded ? _sensitiveZ : _jumpingSensitiveZ;
        // On the ground the velocity is rebuilt from the direction, so a unit direction along z at
        // a maximum speed of 4 gives 3.8 with the default 0.95.
        _lateralVelocity->SetValue({velocity.x * _sensitiveX, velocity.y, velocity.z * depth});
        return;
    }
    _lateralVelocity->SetValue(
        MovementUseCases::Decelerate(_lateralVelocity->Value(), _deceleration->Value(), deltaTime));
}

void MovementBehaviour::Register(Engine::TypeBuilder<MovementBehaviour> type) {
    type.Field("sensitiveX", &MovementBehaviour::_sensitiveX)
        .Field("sensitiveZ", &MovementBehaviour::_sensitiveZ)
        .Field("jumpingSensitiveZ", &MovementBehaviour::_jumpingSensitiveZ)
        .Field("slideAcceleration", &MovementBehaviour::_slideAcceleration);
}

static const Engine::TypeRegistration<MovementBehaviour> s_type{"Game::Core::Player::MovementBehaviour"};

} // namespace Game::Core::Player
