// The small movement behaviours: gravity, applying the move, grounded and moving flags.
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Player/Movement/ApplyMovementBehaviour.h"
#include "Game/Gameplay/Player/Movement/GravityBehaviour.h"
#include "Game/Gameplay/Player/Movement/IsGroundedBehaviour.h"
#include "Game/Gameplay/Player/Movement/IsMovingBehaviour.h"
#include "Game/Gameplay/Player/Movement/MovementUseCases.h"

namespace Game::Core::Player {

using Corvel::Objects::CoreAPI;
using Engine::Vector3;

// GravityBehaviour

void GravityBehaviour::OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) {
    // The entity's values are looked up once, on the first update. One that is missing then isn't
    // looked up again, and gravity stays without effect for this object.
    if (!_taken) {
        _isGrounded = CoreAPI::GetIsGrounded(entity);
        _verticalVelocity = CoreAPI::GetVerticalVelocity(entity);
        _gravityMultiplier = CoreAPI::GetGravityMultiplier(entity);
        _taken = true;
    }
    if (!_isGrounded || !_verticalVelocity || !_gravityMultiplier) return;
    float vertical = _verticalVelocity->Value();
    // Resetting the speed on the ground keeps it from growing while the body stands. The test for
    // a negative speed lets an upward one through, so a jump begun on the ground isn't cancelled.
    if (_isGrounded->Value() && vertical < 0.0f)
        _verticalVelocity->SetValue(MovementUseCases::ENTER_GROUND_GRAVITY);
    else
        _verticalVelocity->SetValue(MovementUseCases::Gravity(vertical, _gravityMultiplier->Value(), deltaTime));
}

// ApplyMovementBehaviour

void ApplyMovementBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _lateralVelocity = CoreAPI::GetLateralVelocity(entity);
    _verticalVelocity = CoreAPI::GetVerticalVelocity(entity);
    _velocity = CoreAPI::GetVelocity(entity);
    _characterController = CoreAPI::GetCharacterController(entity);
}

void ApplyMovementBehaviour::OnUpdate(Corvel::Entities::IEntity&, float deltaTime) {
    if (!_lateralVelocity || !_verticalVelocity || !_velocity || !_characterController) return;
    // The step is stored before the move, so listeners of the variable hear of it first, and Move
    // then uses the value the variable holds.
    _velocity->SetValue(
        MovementUseCases::MovementStep(_lateralVelocity->Value(), _verticalVelocity->Value(), deltaTime));
    _characterController->Move(_velocity->Value());
}

// IsGroundedBehaviour

void IsGroundedBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _isGrounded = CoreAPI::GetIsGrounded(entity);
    _characterController = CoreAPI::GetCharacterController(entity);
}

// GravityBehaviour reads the same flag, so the update order of the two decides whether it sees
// this frame's state or the last one's.
void IsGroundedBehaviour::OnUpdate(Corvel::Entities::IEntity&, float) {
    if (_isGrounded && _characterController) _isGrounded->SetValue(_characterController->IsGrounded());
}

// IsMovingBehaviour

IsMovingBehaviour::~IsMovingBehaviour() {
    // The subscription holds a plain pointer to this object and would call into freed memory if it
    // stayed. Binding the same method and object again identifies the one to remove.
    if (_lateralVelocity)
        _lateralVelocity->Unsubscribe(Engine::Action<Vector3>::Bind<&IsMovingBehaviour::OnLateralVelocityChanged>(this));
}

void IsMovingBehaviour::Init(Corvel::Entities::IEntity& entity) {
    // A second Init would otherwise subscribe the callback twice.
    if (_lateralVelocity) return;
    _isMoving = CoreAPI::GetIsMoving(entity);
    _lateralVelocity = CoreAPI::GetLateralVelocity(entity);
    if (_lateralVelocity)
        _lateralVelocity->Subscribe(Engine::Action<Vector3>::Bind<&IsMovingBehaviour::OnLateralVelocityChanged>(this));
}

void IsMovingBehaviour::OnLateralVelocityChanged(Vector3 velocity) {
    // Any lateral speed other than zero counts as moving, however small. The flag is written only
    // on notifications, so it keeps its earlier value until the first one arrives.
    if (_isMoving) _isMoving->SetValue(velocity.SqrMagnitude() > 0.0f);
}

namespace {
// Built during static initialisation, so the behaviours are known by name without an explicit
// call.
const Engine::TypeRegistration<GravityBehaviour> s_gravity{"Game::Core::Player::GravityBehaviour"};
const Engine::TypeRegistration<ApplyMovementBehaviour> s_apply{"Game::Core::Player::ApplyMovementBehaviour"};
const Engine::TypeRegistration<IsGroundedBehaviour> s_grounded{"Game::Core::Player::IsGroundedBehaviour"};
const Engine::TypeRegistration<IsMovingBehaviour> s_moving{"Game::Core::Player::IsMovingBehaviour"};
} // namespace

} // namespace Game::Core::Player
