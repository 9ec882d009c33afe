/*
 * Moves a bullet, measures its flight, and handles its death and its return to the pool. The four
 * behaviours do not call each other; they meet through the entity's shared values. DeathAction
 * starts both the hit effect and the despawn wait, and IsPaused, set during that wait, stops
 * movement and distance counting. When the timer completes, the bullet is restored first and only
 * then despawned.
 */
#include "Game/Gameplay/Player/Weapon/Projectile/ProjectileBehaviours.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Pool/Pool.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/VFX/EffectUseCases.h"
#include "Modules/Extensions/ArrayExtensions.h"

namespace Game::Gameplay {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::VisualAPI;
using Corvel::Objects::WeaponAPI;

namespace {

// A missing flag counts as not paused.
bool IsPaused(const std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>>& flag) { return flag && flag->Value(); }

} // namespace

void ProjectileMovementBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _transform = CoreAPI::GetTransform(entity);
    _moveSpeed = CoreAPI::GetMoveSpeed(entity);
    _moveDirection = CoreAPI::GetMoveDirection(entity);
    // The reset keeps a flag from an earlier Init from lingering when this entity has none.
    if (!CoreAPI::TryGetIsPaused(entity, _isPaused)) _isPaused.reset();
}

void ProjectileMovementBehaviour::OnFixedUpdate(Corvel::Entities::IEntity&, float deltaTime) {
    if (IsPaused(_isPaused) || !_transform) return;
    // The direction is not normalised, so its length scales the speed. A unit direction at speed
    // 20 with a step of 0.02 moves the bullet 0.4.
    _transform->SetPosition(_transform->Position() + _moveDirection->Value() * (_moveSpeed->Value() * deltaTime));
}

void ProjectileDestroyBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _distance = CoreAPI::GetDistance(entity);
    _moveSpeed = CoreAPI::GetMoveSpeed(entity);
    _moveDirection = CoreAPI::GetMoveDirection(entity);
    _shootDistance = WeaponAPI::GetShootDistance(entity);
    _destroyAction = LifeAPI::GetDeathAction(entity);
    if (!CoreAPI::TryGetIsPaused(entity, _isPaused)) _isPaused.reset();
}

void ProjectileDestroyBehaviour::OnUpdate(Corvel::Entities::IEntity&, float deltaTime) {
    if (IsPaused(_isPaused)) return;
    // Multiplying by the direction's length keeps the count in line with the movement, which
    // scales by it too. A unit direction at speed 50 and a frame of 0.02 adds 1, so a
    // ShootDistance of 30 takes about 30 frames.
    _distance->SetValue(_distance->Value() + _moveDirection->Value().Magnitude() * _moveSpeed->Value() * deltaTime);
    if (_distance->Value() >= _shootDistance->Value()) {
        _destroyAction->Invoke();
        // Without this the count would stay past the limit and raise DeathAction again on each
        // unpaused frame.
        _distance->SetValue(0.0f);
    }
}

void BulletPoolDespawnBehaviour::Init(Corvel::Entities::IEntity& entity) {
    // A plain pointer that owns nothing: the entity must outlive the callbacks, since both
    // dereference it.
    _entity = &entity;
    _destroyAction = LifeAPI::GetDeathAction(entity);
    _timer = WeaponAPI::GetAttackDelayTimer(entity);
    _destroyAction->Subscribe(Corvel::Elements::IEvent<>::Callback::Bind<&BulletPoolDespawnBehaviour::OnDeath>(this));
    _timer->OnCompleted.Subscribe(Engine::Signal<>::Callback::Bind<&BulletPoolDespawnBehaviour::OnTimerCompleted>(this));
}

void BulletPoolDespawnBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_timer)
        _timer->OnCompleted.Unsubscribe(Engine::Signal<>::Callback::Bind<&BulletPoolDespawnBehaviour::OnTimerCompleted>(this));
}

void BulletPoolDespawnBehaviour::OnDeath() {
    if (auto visual = _bulletVisual.lock(); Engine::IsAlive(visual)) visual->SetActive(false);
    if (auto trail = _bulletParticleTrail.lock(); Engine::IsAlive(trail)) {
        trail->Emit(1);
        trail->Stop();
    }
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> paused;
    // Stops ProjectileMovementBehaviour and ProjectileDestroyBehaviour while the timer runs. A
    // bullet without the flag keeps flying, hidden, through the wait.
    if (CoreAPI::TryGetIsPaused(*_entity, paused) && paused) paused->SetValue(true);
    _timer->ResetAndStart();
}

void BulletPoolDespawnBehaviour::OnTimerCompleted() {
    // Undoes what OnDeath changed before the object goes back, so that the next shot to take it
    // from the pool gets a visible, moving bullet.
    if (auto visual = _bulletVisual.lock(); Engine::IsAlive(visual)) visual->SetActive(true);
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> paused;
    if (CoreAPI::TryGetIsPaused(*_entity, paused) && paused) paused->SetValue(false);
    // Despawns the object of the entity's transform, not just the visual; without a transform
    // nothing is despawned.
    if (auto transform = CoreAPI::GetTransform(*_entity)) Engine::Pool::Despawn(transform->GameObject());
}

void BulletPoolDespawnBehaviour::Register(Engine::TypeBuilder<BulletPoolDespawnBehaviour> type) {
    type.Field("bulletVisual", &BulletPoolDespawnBehaviour::_bulletVisual)
        .Field("bulletParticleTrail", &BulletPoolDespawnBehaviour::_bulletParticleTrail);
}

void ShowDestroyHitEffectBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _effectInfo = VisualAPI::GetDeathEffect(entity);
    _entityTransform = CoreAPI::GetTransform(entity);
    _destroyAction = LifeAPI::GetDeathAction(entity);
    _destroyAction->Subscribe(Corvel::Elements::IEvent<>::Callback::Bind<&ShowDestroyHitEffectBehaviour::OnDeath>(this));
}

// The null check covers a Dispose with no Init before it. The callback has to be bound to the same
// method and object as in Init to match.
void ShowDestroyHitEffectBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_destroyAction)
        _destroyAction->Unsubscribe(Corvel::Elements::IEvent<>::Callback::Bind<&ShowDestroyHitEffectBehaviour::OnDeath>(this));
}

void ShowDestroyHitEffectBehaviour::OnDeath() {
    // This copy of the pointer keeps the effect alive until the method ends, even after the
    // variable is cleared.
    std::shared_ptr<EffectInfo> effect = _effectInfo->Value();
    // No effect was set, for example when the bullet ran out of range without hitting anything, so
    // nothing is shown.
    if (!effect) return;
    const Engine::Quaternion rotation =
        EffectUseCases::GetEffectRotation(*effect, Engine::Vector3::Up(), _entityTransform->Forward());
    EffectUseCases::ShowEffect(*effect, _entityTransform->Position(), rotation);
    // Clearing it keeps a second death, or the bullet's next flight from the pool, from showing
    // the same effect again.
    _effectInfo->SetValue(nullptr);
}

namespace {
// Of these four, only BulletPoolDespawnBehaviour has fields to fill from data; the others take
// everything from the entity in Init.
const Engine::TypeRegistration<ProjectileMovementBehaviour> s_movement{"Game::Gameplay::ProjectileMovementBehaviour"};
const Engine::TypeRegistration<ProjectileDestroyBehaviour> s_destroy{"Game::Gameplay::ProjectileDestroyBehaviour"};
const Engine::TypeRegistration<BulletPoolDespawnBehaviour> s_despawn{"Game::Gameplay::BulletPoolDespawnBehaviour"};
const Engine::TypeRegistration<ShowDestroyHitEffectBehaviour> s_hitEffect{"Game::Gameplay::ShowDestroyHitEffectBehaviour"};
} // namespace

} // namespace Game::Gameplay
