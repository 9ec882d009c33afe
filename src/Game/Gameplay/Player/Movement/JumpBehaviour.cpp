/*
 * Turns a jump event into a vertical launch speed. Init looks up the entity's values and
 * subscribes, OnJumpRequest does the work whenever the event fires, and Dispose ends the
 * subscription.
 */
#include "Game/Gameplay/Player/Movement/JumpBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Player/Movement/MovementUseCases.h"

namespace Game::Core::Player {

using Corvel::Objects::CoreAPI;

void JumpBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _groundNormal = CoreAPI::GetGroundNormal(entity);
    _verticalVelocity = CoreAPI::GetVerticalVelocity(entity);
    _jumpForce = CoreAPI::GetJumpForce(entity);
    _slopeAngleLimit = CoreAPI::GetSlopeAngleLimit(entity);
    _isGrounded = CoreAPI::GetIsGrounded(entity);
    _jumpAction = CoreAPI::GetJumpAction(entity);
    _jumpRequest = CoreAPI::GetJumpRequest(entity);
    if (_jumpRequest) _jumpRequest->Subscribe(Engine::Action<>::Bind<&JumpBehaviour::OnJumpRequest>(this));
}

void JumpBehaviour::Dispose(Corvel::Entities::IEntity&) {
    // The handler is bound to a raw `this`, so the subscription must end before this object is
    // destroyed.
    if (_jumpRequest) _jumpRequest->Unsubscribe(Engine::Action<>::Bind<&JumpBehaviour::OnJumpRequest>(this));
    _jumpRequest.reset();
}

void JumpBehaviour::OnJumpRequest() {
    // A request made in the air is dropped, not kept until landing.
    if (!_isGrounded || !_isGrounded->Value()) return;
    if (!_groundNormal || !_slopeAngleLimit || !_verticalVelocity || !_jumpForce) return;
    if (MovementUseCases::IsOnSlope(_groundNormal->Value(), _slopeAngleLimit->Value())) return;
    // Replaces the current vertical speed instead of adding to it, so a downward speed does not
    // lower the jump. Set before JumpAction is raised, so its listeners already find the launch
    // speed.
    _verticalVelocity->SetValue(MovementUseCases::JumpForce(_jumpForce->Value()));
    if (_jumpAction) _jumpAction->Invoke();
}

static const Engine::TypeRegistration<JumpBehaviour> s_type{"Game::Core::Player::JumpBehaviour"};

} // namespace Game::Core::Player
