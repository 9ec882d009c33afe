/*
 * Carries a grenade from the hero's ability request to its explosion. The throw is a chain of
 * events: the request blends the left hand's solver weight to zero, the end of that blend raises
 * IsUseAbility for the animator, the animator's throw event launches the grenade, and the ability
 * timer lowers the flag again. The grenade then waits for its own death request, on which it deals
 * its damage, raises its death event and goes back to the pool. Installers put the needed values
 * and behaviours on the entities, and small helpers deal with particles, trails and collision
 * logging.
 */
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/LimbSolver2D.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Abilities/DeathParticleBehaviour.h"
#include "Game/Gameplay/Player/Abilities/DestroyActionAsset.h"
#include "Game/Gameplay/Player/Abilities/GrenadeAbilityInstaller.h"
#include "Game/Gameplay/Player/Abilities/GrenadeExplosionBehaviour.h"
#include "Game/Gameplay/Player/Abilities/GrenadeInstaller.h"
#include "Game/Gameplay/Player/Abilities/GrenadeUseCases.h"
#include "Game/Gameplay/Player/Abilities/OnCollisionDebug.h"
#include "Game/Gameplay/Player/Abilities/ThrowGrenadeBehaviour.h"
#include "Game/Gameplay/Player/Abilities/Timer_Installer.h"
#include "Game/Gameplay/Player/Abilities/TrailRendererEnableBehaviour.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/VFX/EffectUseCases.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AbilitiyAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::VisualAPI;
using Event = Corvel::Elements::IEvent<>;
using FloatVariable = Corvel::Elements::IReactiveVariable<float>;

// --- installers

void GrenadeAbilityInstaller::Install(IEntity& entity) {
    // Damage and radius are reactive because they are meant to be written later; force and angle
    // below are constants, and GrenadeUseCases::Throw asks for them as IConst.
    AbilitiyAPI::AddGrenadeDamage(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f));
    AbilitiyAPI::AddExplosionRadius(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f));
    AbilitiyAPI::AddGrenadeLaunchForce(entity, std::make_shared<Corvel::Elements::Const<float>>(_grenadeLaunchForce));
    AbilitiyAPI::AddGrenadeLaunchAngle(entity, std::make_shared<Corvel::Elements::Const<float>>(_grenadeLaunchAngle));
    // The weak references are locked once, at install time. One that has already expired is added
    // as null.
    AbilitiyAPI::AddGrenadePrefab(entity, _grenadePrefab.lock());
    AbilitiyAPI::AddGrenadeLaunchPoint(entity, _grenadeLaunchPoint.lock());
    if (_throwGrenadeBehaviour) entity.AddBehaviour(_throwGrenadeBehaviour);
}

void GrenadeInstaller::Install(IEntity& entity) {
    if (_audioDeathBehaviour) entity.AddBehaviour(_audioDeathBehaviour);
}

void Timer_Installer::Install(IEntity& entity) {
    // The timer's own Install builds the value that is stored under the id; without a timer the
    // key is not added at all.
    if (_timer) entity.AddValue(_id, _timer->Install(entity));
}

// --- the throw

void ThrowGrenadeBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _abilityRequest = RequiredValue<Event>(entity, AbilitiyAPI::AbilityAction);
    _leftHandSolver = RequiredValue<Engine::Animation::LimbSolver2D>(entity, VisualAPI::LeftHandLimbSolver);
    _abilityTimer = RequiredValue<Corvel::Elements::Timer>(entity, AbilitiyAPI::AbilityTimer);
    _isUseAbility = RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(entity, AbilitiyAPI::IsUseAbility);
    _dispatcher = RequiredValue<AnimatorDispatcher>(entity, VisualAPI::AnimatorDispatcher);
    // Covers the whole move: hand blend out, clip, hand blend back. A clip of 1.5 s with a blend
    // of 0.25 s gives 1.5 + 2 * 0.25 = 2 s. Without a clip only the two blends count.
    _abilityTimer->SetDuration((_clip ? _clip->Length() : 0.0f) + 2.0f * _prepareHandDuration);

    _dispatcher->SubscribeOnEvent(THROW_EVENT, Engine::Action<>::Bind<&ThrowGrenadeBehaviour::OnThrowGrenade>(this));
    _abilityRequest->Subscribe(Engine::Action<>::Bind<&ThrowGrenadeBehaviour::OnAbilityRequest>(this));
    _abilityTimer->OnCompleted.Subscribe(Engine::Action<>::Bind<&ThrowGrenadeBehaviour::OnAbilityTimerCompleted>(this));
    _isUseAbility->Subscribe(Engine::Action<bool>::Bind<&ThrowGrenadeBehaviour::OnUseAbilityChanged>(this));
}

void ThrowGrenadeBehaviour::Dispose(IEntity&) {
    // The entity pointer doubles as the mark that Init has run, so a Dispose before Init, or a
    // second one, returns before it touches the members below.
    if (!_entity) return;
    _dispatcher->UnsubscribeOnEvent(THROW_EVENT, Engine::Action<>::Bind<&ThrowGrenadeBehaviour::OnThrowGrenade>(this));
    _abilityRequest->Unsubscribe(Engine::Action<>::Bind<&ThrowGrenadeBehaviour::OnAbilityRequest>(this));
    _abilityTimer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&ThrowGrenadeBehaviour::OnAbilityTimerCompleted>(this));
    _isUseAbility->Unsubscribe(Engine::Action<bool>::Bind<&ThrowGrenadeBehaviour::OnUseAbilityChanged>(this));
    _entity = nullptr;
}

// Starts the chain only if the entity has a CanUseAbility condition and it answers true; a missing
// condition counts as a refusal. The timer starts together with the first blend, which its
// duration includes.
void ThrowGrenadeBehaviour::OnAbilityRequest() {
    const auto canUse = AbilitiyAPI::GetCanUseAbility(*_entity);
    if (!canUse || !canUse->Invoke()) return;
    _abilityTimer->ResetAndStart();
    TweenHand(0.0f, true);
}

void ThrowGrenadeBehaviour::TweenHand(float weight, bool useAbilityAtEnd) {
    // The tween's callbacks hold the solver weakly, so a running blend does not keep it alive.
    // Once the solver is gone the getter answers 0 and the setter does nothing.
    const std::weak_ptr<Engine::Animation::LimbSolver2D> solver = _leftHandSolver;
    auto tween = Engine::Tweens::To(
        [solver] {
            const auto held = solver.lock();
            return held ? held->Weight() : 0.0f;
        },
        [solver](float value) {
            if (const auto held = solver.lock()) held->SetWeight(value);
        },
        weight, _prepareHandDuration);
    tween.SetLink(_leftHandSolver->GameObject());
    // Captures the variable itself and not this behaviour, so the callback stays valid on its own.
    // Setting it to true reaches the animator through OnUseAbilityChanged.
    if (useAbilityAtEnd) tween.OnComplete([isUseAbility = _isUseAbility] { isUseAbility->SetValue(true); });
}

void ThrowGrenadeBehaviour::OnUseAbilityChanged(bool isUseAbility) {
    if (const auto animator = VisualAPI::GetAnimator(*_entity)) animator->SetBool("IsUseAbility", isUseAbility);
}

void ThrowGrenadeBehaviour::OnThrowGrenade() {
    // Throw gives null when there is no live prefab or no copy could be made. The cooldown and the
    // hand's return below run even then, so the hero does not stay in the throwing pose.
    if (const auto grenade = GrenadeUseCases::Throw(*_entity)) {
        GrenadeUseCases::TrySetupStats(*_entity, *grenade);
        GrenadeUseCases::TrySetupStatsMolotov(*_entity, *grenade);
        // The fuse starts after the stats are copied, so the grenade has its damage and radius
        // before the countdown runs.
        if (const auto fuse = AbilitiyAPI::GetGrenadeTimer(*grenade)) fuse->ResetAndStart();
    }
    if (const auto cooldown = AbilitiyAPI::GetAbilityReloadTimer(*_entity)) cooldown->ResetAndStart();
    TweenHand(1.0f, false);
}

// The animator is not touched here: the change of the variable calls OnUseAbilityChanged, which
// clears its flag.
void ThrowGrenadeBehaviour::OnAbilityTimerCompleted() { _isUseAbility->SetValue(false); }

// --- the grenade

void GrenadeExplosionBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _destroyAction = RequiredValue<Event>(entity, LifeAPI::DeathAction);
    _sceneObject = RequiredValue<Engine::GameObject>(entity, CoreAPI::SceneObject);
    _destroyAction->Subscribe(Engine::Action<>::Bind<&GrenadeExplosionBehaviour::OnDestroy>(this));
}

void GrenadeExplosionBehaviour::Dispose(IEntity&) {
    if (_destroyAction) _destroyAction->Unsubscribe(Engine::Action<>::Bind<&GrenadeExplosionBehaviour::OnDestroy>(this));
}

// The order matters. Damage is dealt first, at the spot where the grenade is; the death event
// comes before the despawn, so its listeners, such as DeathParticleBehaviour, can still read the
// grenade's position. Returning to the pool has to be last.
void GrenadeExplosionBehaviour::OnDestroy() {
    IEntity& entity = *_entity;
    GrenadeUseCases::TakeDamageBodyExplosion(_sceneObject->Transform()->Position(),
                                             RequiredValue<FloatVariable>(entity, AbilitiyAPI::ExplosionRadius)->Value(),
                                             RequiredValue<Corvel::Elements::IReactiveVariable<Engine::LayerMask>>(entity, AbilitiyAPI::ExplosionMask)->Value(),
                                             RequiredValue<FloatVariable>(entity, CoreAPI::Damage)->Value());
    // The object is reused, so its speed is dropped before it goes back to the pool. A grenade
    // without a rigidbody skips this.
    if (const auto body = Corvel::Objects::PhysicsAPI::GetRigidbody(entity)) body->SetVelocity(Engine::Vector3::Zero());
    RequiredValue<Event>(entity, LifeAPI::DeathEvent)->Invoke();
    Engine::Pool::Despawn(_sceneObject);
}

void DeathParticleBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _deathEvent = RequiredValue<Event>(entity, LifeAPI::DeathEvent);
    _deathEvent->Subscribe(Engine::Action<>::Bind<&DeathParticleBehaviour::OnDeath>(this));
}

void DeathParticleBehaviour::Dispose(IEntity&) {
    if (_deathEvent) _deathEvent->Unsubscribe(Engine::Action<>::Bind<&DeathParticleBehaviour::OnDeath>(this));
}

void DeathParticleBehaviour::OnDeath() {
    if (!_particlePrefab) return;
    // The position is read when the event fires and not in Init, so the particles appear where the
    // entity died.
    EffectUseCases::ShowVfx(_particlePrefab, RequiredValue<Engine::Transform>(*_entity, CoreAPI::Transform)->Position());
}

DestroyActionAsset::Callback DestroyActionAsset::Create(IEntity& entity) const {
    // Looked up once, when the callback is made. The callback shares ownership of the event and
    // does not refer to the entity, so each later call goes straight to the event.
    const std::shared_ptr<Event> deathAction = RequiredValue<Event>(entity, LifeAPI::DeathAction);
    return [deathAction] { deathAction->Invoke(); };
}

void TrailRendererEnableBehaviour::Enable(IEntity& entity) {
    if (const auto trail = VisualAPI::GetTrailRenderer(entity)) trail->SetEnabled(true);
}

void TrailRendererEnableBehaviour::Disable(IEntity& entity) {
    if (const auto trail = VisualAPI::GetTrailRenderer(entity)) trail->SetEnabled(false);
}

void OnCollisionDebug::Awake() {
    const auto collider = GetComponent<Engine::Physics::Collider>();
    // Kept weakly, so this component does not prolong the collider's life; OnDestroy unsubscribes
    // only if the collider still exists.
    _collider = collider;
    if (collider) collider->OnCollisionEnter.Subscribe(Engine::Action<const Engine::Physics::Collision&>::Bind<&OnCollisionDebug::OnCollision>(this));
}

void OnCollisionDebug::OnDestroy() {
    if (const auto collider = _collider.lock())
        collider->OnCollisionEnter.Unsubscribe(Engine::Action<const Engine::Physics::Collision&>::Bind<&OnCollisionDebug::OnCollision>(this));
}

void OnCollisionDebug::OnCollision(const Engine::Physics::Collision& collision) {
    // A hit on something without a rigidbody has no object to name and is logged as "null".
    const auto object = collision.rigidbody ? collision.rigidbody->GameObject() : nullptr;
    Engine::Log::Info("On collision enter = " + (object ? object->Name() : std::string("null")));
}

namespace {
// These objects register their types while static variables are initialised, with no call from
// elsewhere. Each string is the name its type is registered under, so it has to stay in step with
// data that uses it.
const Engine::TypeRegistration<GrenadeAbilityInstaller> s_grenadeAbilityInstaller{"Game::Gameplay::GrenadeAbilityInstaller"};
const Engine::TypeRegistration<ThrowGrenadeBehaviour> s_throw{"Game::Gameplay::ThrowGrenadeBehaviour"};
const Engine::TypeRegistration<GrenadeExplosionBehaviour> s_explosion{"Game::Gameplay::GrenadeExplosionBehaviour"};
const Engine::TypeRegistration<GrenadeInstaller> s_grenadeInstaller{"Game::Gameplay::GrenadeInstaller"};
const Engine::TypeRegistration<DeathParticleBehaviour> s_deathParticle{"Game::Gameplay::DeathParticleBehaviour"};
const Engine::TypeRegistration<DestroyActionAsset> s_destroyAction{"Game::Gameplay::DestroyActionAsset"};
const Engine::TypeRegistration<TrailRendererEnableBehaviour> s_trail{"Game::Gameplay::TrailRendererEnableBehaviour"};
const Engine::TypeRegistration<Timer_Installer> s_timerInstaller{"Game::Gameplay::Timer_Installer"};
const Engine::TypeRegistration<OnCollisionDebug> s_collisionDebug{"Game::Gameplay::OnCollisionDebug"};
} // namespace

} // namespace Game::Gameplay
