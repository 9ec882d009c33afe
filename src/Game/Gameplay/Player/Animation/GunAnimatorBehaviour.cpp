/*
 * Copies three flags of an entity into the animator of its gun. Init fetches the reactive
 * variables and the animator and subscribes one callback to each flag; a later change then runs
 * the matching callback, which writes one bool. Dispose removes the same callbacks, and must run
 * before this object goes, since they are bound to its raw address.
 */
#include "Game/Gameplay/Player/Animation/GunAnimatorBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Animation/AnimatorHash.h"

namespace Game::Core::Player {

using BoolCallback = Engine::Action<bool>;

// A flag the entity lacks is skipped and the others still work. The animator is fetched before the
// first subscription, so it is in place for every callback.
void GunAnimatorBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _isMoving = Corvel::Objects::CoreAPI::GetIsRunning(entity);
    _isAiming = Corvel::Objects::WeaponAPI::GetIsAiming(entity);
    _isDead = Corvel::Objects::LifeAPI::GetIsDead(entity);
    _animator = Corvel::Objects::WeaponAPI::GetGunAnimator(entity);
    if (_isMoving) _isMoving->Subscribe(BoolCallback::Bind<&GunAnimatorBehaviour::OnMovingChanged>(this));
    if (_isAiming) _isAiming->Subscribe(BoolCallback::Bind<&GunAnimatorBehaviour::OnAimingChanged>(this));
    if (_isDead) _isDead->Subscribe(BoolCallback::Bind<&GunAnimatorBehaviour::OnDeadChanged>(this));
}

void GunAnimatorBehaviour::Dispose(Corvel::Entities::IEntity&) {
    // The callback is built again from the same method and object to match the subscribed one, so
    // no handle is stored.
    if (_isMoving) _isMoving->Unsubscribe(BoolCallback::Bind<&GunAnimatorBehaviour::OnMovingChanged>(this));
    if (_isAiming) _isAiming->Unsubscribe(BoolCallback::Bind<&GunAnimatorBehaviour::OnAimingChanged>(this));
    if (_isDead) _isDead->Unsubscribe(BoolCallback::Bind<&GunAnimatorBehaviour::OnDeadChanged>(this));
}

void GunAnimatorBehaviour::OnMovingChanged(bool moving) {
    // Without a gun animator the change is dropped.
    if (_animator) _animator->SetBool(AnimatorHash::s_IsMoving, moving);
}

void GunAnimatorBehaviour::OnAimingChanged(bool aiming) {
    if (_animator) _animator->SetBool(AnimatorHash::s_IsAiming, aiming);
}

void GunAnimatorBehaviour::OnDeadChanged(bool dead) {
    if (_animator) _animator->SetBool(AnimatorHash::s_IsDead, dead);
}

static const Engine::TypeRegistration<GunAnimatorBehaviour> s_type{"Game::Core::Player::GunAnimatorBehaviour"};

} // namespace Game::Core::Player
