/*
 * Carries out a roll by writing the entity's shared values: velocities, a rolling flag and an
 * animator trigger. Init looks those values up once and subscribes; after that, control enters
 * through three callbacks, for the request, the timer's completion and a change of the flag. The
 * request raises the flag and starts the timer, whose completion lowers it, and the animator's
 * bool follows the flag.
 */
#include "Game/Gameplay/Player/Movement/RollBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/RollAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Animation/AnimatorHash.h"
#include "Game/Gameplay/Player/Movement/MovementUseCases.h"

namespace Game::Core {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::RollAPI;
using Corvel::Objects::VisualAPI;
using Engine::Vector3;

RollBehaviour::~RollBehaviour() {
    if (_rollAction) _rollAction->Unsubscribe(Engine::Action<>::Bind<&RollBehaviour::OnRollAction>(this));
    if (_rollTimer) _rollTimer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&RollBehaviour::OnRollCompleted>(this));
    if (_isRolling) _isRolling->Unsubscribe(Engine::Action<bool>::Bind<&RollBehaviour::OnIsRollingChanged>(this));
}

void RollBehaviour::Init(Corvel::Entities::IEntity& entity) {
    // A second Init is ignored, so no callback is subscribed twice.
    if (_entity) return;
    _entity = &entity;
    _canRoll = RollAPI::GetCanRoll(entity);
    _moveDirection = CoreAPI::GetMoveDirection(entity);
    _lateralVelocity = CoreAPI::GetLateralVelocity(entity);
    _verticalVelocity = CoreAPI::GetVerticalVelocity(entity);
    _animator = VisualAPI::GetAnimator(entity);

    _rollAction = RollAPI::GetRollAction(entity);
    if (_rollAction) _rollAction->Subscribe(Engine::Action<>::Bind<&RollBehaviour::OnRollAction>(this));
    _rollTimer = RollAPI::GetRollTimer(entity);
    if (_rollTimer) {
        // Without a clip the timer keeps the duration it came with.
        if (_rollClip) _rollTimer->SetDuration(_rollClip->Length());
        _rollTimer->OnCompleted.Subscribe(Engine::Action<>::Bind<&RollBehaviour::OnRollCompleted>(this));
    }
    _isRolling = RollAPI::GetIsRolling(entity);
    if (_isRolling) _isRolling->Subscribe(Engine::Action<bool>::Bind<&RollBehaviour::OnIsRollingChanged>(this));
}

void RollBehaviour::OnRollAction() {
    if (!_canRoll || !_canRoll->Value()) return;
    // All are checked before the first write, so a refused request leaves no half-started roll,
    // such as a raised flag with no timer to lower it.
    if (!_moveDirection || !_lateralVelocity || !_verticalVelocity || !_isRolling || !_rollTimer) return;
    Vector3 direction = _moveDirection->Value();
    // Zero input would give no lateral velocity. With the default force of 3, direction (0, 0, 1)
    // gives (0, 0, 3).
    if (direction.Equals(Vector3::Zero())) direction = Player::MovementUseCases::GetDirection(*_entity);
    _lateralVelocity->SetValue(direction * _rollForce);
    _verticalVelocity->SetValue(_jumpForce);
    if (_animator) _animator->SetTrigger(AnimatorHash::s_Roll);
    // Raised before the timer starts, so that the completion comes after it.
    _isRolling->SetValue(true);
    _rollTimer->ResetAndStart();
}

void RollBehaviour::OnRollCompleted() {
    if (_isRolling) _isRolling->SetValue(false);
}

void RollBehaviour::OnIsRollingChanged(bool isRolling) {
    if (_animator) _animator->SetBool(AnimatorHash::s_IsRolling, isRolling);
}

void RollBehaviour::Register(Engine::TypeBuilder<RollBehaviour> type) {
    type.Field("rollForce", &RollBehaviour::_rollForce)
        .Field("jumpForce", &RollBehaviour::_jumpForce)
        .Field("rollClip", &RollBehaviour::_rollClip);
}

static const Engine::TypeRegistration<RollBehaviour> s_type{"Game::Core::RollBehaviour"};

} // namespace Game::Core
