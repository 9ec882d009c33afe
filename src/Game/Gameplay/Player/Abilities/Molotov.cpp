/*
 * Carries a molotov from the projectile's death to burning entities. The dying projectile spawns a
 * puddle on the surface below and copies its numbers into it. The puddle then follows its trigger
 * sensor: whoever is inside holds a puddle effect that ends on leaving, and also gets a separate
 * burn, renewed while he stays, that outlasts the visit. Both effects are behaviours added to the
 * victim, each with its own flag there, and both deal fire damage through their shared base. The
 * puddle's life timer opens this cycle and its death action closes it.
 */
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Abilities/DeathMolotovPuddleSpawnBehaviour.h"
#include "Game/Gameplay/Player/Abilities/FireEffectBehaviour.h"
#include "Game/Gameplay/Player/Abilities/FireGrenadeBehaviour.h"
#include "Game/Gameplay/Player/Abilities/FireMolotovBehaviour.h"
#include "Game/Gameplay/Player/Abilities/FirePuddleEffectBehaviour.h"
#include "Game/Gameplay/Player/Abilities/GrenadeUseCases.h"
#include "Game/Gameplay/Player/Abilities/MolotovProjectileInstaller.h"
#include "Game/Gameplay/Player/Abilities/MolotovPuddleInstaller.h"
#include "Game/Gameplay/Player/Abilities/MolotovValueInstaller.h"
#include "Game/Gameplay/Player/Life/ColliderDeathBehaviour.h"
#include "Game/Gameplay/Player/Life/LifeUseCases.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/Life/ReturnPoolDeathBehaviour.h"
#include "Game/Gameplay/Player/Life/TriggerDamageBehaviour.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"
#include "Game/Utils/P.h"
#include "Game/VFX/ParticleSystemEffect.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

using Corvel::Entities::EntityExtensions;
using Corvel::Entities::IEntity;
using Corvel::Objects::AbilitiyAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::PhysicsAPI;
using BoolVariable = Corvel::Elements::IReactiveVariable<bool>;
using FloatVariable = Corvel::Elements::IReactiveVariable<float>;

// --- installers

void MolotovValueInstaller::Install(IEntity& entity) {
    // All four start at zero as places to write to: GrenadeUseCases::TrySetupStatsMolotov fills
    // them later from the entity that passes its numbers on.
    AbilitiyAPI::AddMolotovDamage(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f));
    AbilitiyAPI::AddMolotovDuration(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f));
    AbilitiyAPI::AddBurnDamage(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f));
    AbilitiyAPI::AddBurnDuration(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f));
}

void MolotovProjectileInstaller::Install(IEntity& entity) {
    // The collider is held weakly, so lock gives null when the object is already gone.
    PhysicsAPI::AddCollider(entity, _collider.lock());
    AbilitiyAPI::AddExplosionRadius(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(EXPLOSION_RADIUS));
    Corvel::Objects::WeaponAPI::AddPeriodDamage(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(PERIOD_DAMAGE));
    CoreAPI::AddMovementSurface(entity, std::make_shared<Corvel::Elements::ReactiveVariable<Engine::LayerMask>>(_movementSurface));
    PhysicsAPI::AddTriggerSensor(entity, _triggerSensor.lock());
    // The three behaviours that come from data are optional and skipped when null; the three made
    // below are on every projectile.
    if (_deathPuddleSpawnBehaviour) entity.AddBehaviour(_deathPuddleSpawnBehaviour);
    if (_physicsSphereProjectileBehaviour) entity.AddBehaviour(_physicsSphereProjectileBehaviour);
    if (_audioDeathBehaviour) entity.AddBehaviour(_audioDeathBehaviour);
    entity.AddBehaviour(std::make_shared<ColliderDeathBehaviour>());
    entity.AddBehaviour(std::make_shared<TriggerDamageBehaviour>());
    entity.AddBehaviour(std::make_shared<ReturnPoolDeathBehaviour>());
    // The puddle spawner needs these numbers only at death, when it passes them on, so they can be
    // added after the behaviours.
    _molotovValueInstaller->Install(entity);
}

void MolotovPuddleInstaller::Install(IEntity& entity) {
    PhysicsAPI::AddCollider(entity, _collider.lock());
    // Uses the same value installer as the projectile, so the puddle has a matching variable for
    // each number copied into it at spawn.
    _molotovValueInstaller->Install(entity);
}

// --- the projectile's end

void DeathMolotovPuddleSpawnBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _deathEvent = RequiredValue<Corvel::Elements::IEvent<>>(entity, LifeAPI::DeathEvent);
    _deathEvent->Subscribe(Engine::Action<>::Bind<&DeathMolotovPuddleSpawnBehaviour::OnDeath>(this));
}

void DeathMolotovPuddleSpawnBehaviour::Dispose(IEntity&) {
    if (_deathEvent) _deathEvent->Unsubscribe(Engine::Action<>::Bind<&DeathMolotovPuddleSpawnBehaviour::OnDeath>(this));
}

// Runs while the projectile still has its transform and values, which give the place to search
// from and the numbers the puddle inherits.
void DeathMolotovPuddleSpawnBehaviour::OnDeath() {
    const Engine::Vector3 position = RequiredValue<Engine::Transform>(*_entity, CoreAPI::Transform)->Position();
    const int surface = RequiredValue<Corvel::Elements::IReactiveVariable<Engine::LayerMask>>(*_entity, CoreAPI::MovementSurface)->Value();
    Engine::Physics::RaycastHit hit;
    // The puddle lies at the hit point below, not where the projectile died. With no movement
    // surface underneath there is no puddle, only the warning.
    if (!PhysicsUseCases::RayCastDown(position, surface, hit)) {
        P::LogWarning("Can't create puddle after death");
        return;
    }
    if (!_puddlePrefab) return;
    const auto puddle = Engine::Pool::Spawn<Corvel::Entities::SceneEntity>(_puddlePrefab, hit.point, Engine::Quaternion::Identity());
    if (!puddle) return;
    // The order matters: the molotov numbers come second because copying their duration restarts
    // the puddle's life timer, so that duration has the last word over the life time set here.
    LifeUseCases::TrySetupLifeTime(*_entity, puddle.get());
    GrenadeUseCases::TrySetupStatsMolotov(*_entity, *puddle);
}

// --- the effects

void FireEffectBehaviour::Init(IEntity& entity) {
    PeriodEffectBehaviour::Init(entity);
    _isBurning = RequiredValue<BoolVariable>(entity, AbilitiyAPI::IsBurning);
    // The flag tells the rest of the entity that it burns; Delete lowers it again. CanBurn has
    // checked that the variable exists before the puddle adds this effect.
    _isBurning->SetValue(true);
}

// Takes the damage as a plain number, so a burn keeps the strength it was lit with even if the
// puddle's value changes later.
void FireEffectBehaviour::Construct(float damagePerSecond, float duration) {
    _damagePerSecond = damagePerSecond;
    ConstructTimer(duration);
}

void FireEffectBehaviour::OnSecondPassed() { TakeDamage(_damagePerSecond, DamageSource::Effect, DamageType::Fire); }

// Lowers the flag before the base ends the effect. The check covers an effect deleted before Init
// has fetched the flag.
void FireEffectBehaviour::Delete() {
    if (_isBurning) _isBurning->SetValue(false);
    PeriodEffectBehaviour::Delete();
}

void FirePuddleEffectBehaviour::Init(IEntity& entity) {
    PeriodEffectBehaviour::Init(entity);
    _isPuddleBurning = RequiredValue<BoolVariable>(entity, AbilitiyAPI::IsPuddleBurning);
    _isPuddleBurning->SetValue(true);
}

// Shares the puddle's own damage variable instead of copying its value, so a change to the
// puddle's damage reaches those already standing in it.
void FirePuddleEffectBehaviour::Construct(std::shared_ptr<FloatVariable> damagePerSecond, float duration) {
    _damagePerSecond = std::move(damagePerSecond);
    ConstructTimer(duration);
}

void FirePuddleEffectBehaviour::OnSecondPassed() {
    // Read anew for each tick; without a variable the tick deals no damage.
    if (_damagePerSecond) TakeDamage(_damagePerSecond->Value(), DamageSource::Effect, DamageType::Fire);
}

void FirePuddleEffectBehaviour::Delete() {
    if (_isPuddleBurning) _isPuddleBurning->SetValue(false);
    PeriodEffectBehaviour::Delete();
}

void FireGrenadeBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _deathAction = RequiredValue<Corvel::Elements::IEvent<>>(entity, LifeAPI::DeathAction);
    _deathAction->Subscribe(Engine::Action<>::Bind<&FireGrenadeBehaviour::OnDeath>(this));
}

void FireGrenadeBehaviour::Dispose(IEntity&) {
    if (_deathAction) _deathAction->Unsubscribe(Engine::Action<>::Bind<&FireGrenadeBehaviour::OnDeath>(this));
}

// --- the puddle

namespace {

// An entity takes a fire effect only with the values that effect works on.
bool CanBurn(const IEntity& entity, int flagKey) {
    // Needs both a way to take damage and the flag variable of the effect in question, so an
    // entity may qualify for one effect and not the other. Scenery without these values is left
    // alone.
    return LifeAPI::GetTakeDamageAction(entity) && entity.GetValue<BoolVariable>(flagKey);
}

} // namespace

// All values are fetched before the first subscription, so no handler can run with a pointer that
// is still unset.
void FireMolotovBehaviour::Init(IEntity& entity) {
    _triggerSensor = RequiredValue<TriggerSensor>(entity, PhysicsAPI::TriggerSensor);
    _puddleDamagePerSecond = RequiredValue<FloatVariable>(entity, AbilitiyAPI::MolotovDamage);
    _effectBurnDuration = RequiredValue<FloatVariable>(entity, AbilitiyAPI::BurnDuration);
    _effectDamagePerSecond = RequiredValue<FloatVariable>(entity, AbilitiyAPI::BurnDamage);
    _collider = RequiredValue<Engine::Physics::Collider>(entity, PhysicsAPI::Collider);
    _lifeTimer = RequiredValue<Corvel::Elements::Timer>(entity, LifeAPI::LifeTimer);
    _deathAction = RequiredValue<Corvel::Elements::IEvent<>>(entity, LifeAPI::DeathAction);

    _lifeTimer->OnStarted.Subscribe(Engine::Action<>::Bind<&FireMolotovBehaviour::OnLifeTimerStarted>(this));
    _deathAction->Subscribe(Engine::Action<>::Bind<&FireMolotovBehaviour::OnDeath>(this));
    _triggerSensor->OnEntered.Subscribe(Engine::Action<const ColliderPtr&>::Bind<&FireMolotovBehaviour::OnEntered>(this));
    _triggerSensor->OnExited.Subscribe(Engine::Action<const ColliderPtr&>::Bind<&FireMolotovBehaviour::OnExited>(this));
    _triggerSensor->OnStay.Subscribe(Engine::Action<const ColliderPtr&>::Bind<&FireMolotovBehaviour::OnStay>(this));
    // A puddle fresh from its template starts its life before its entity starts.
    if (_lifeTimer->IsPlaying()) OnLifeTimerStarted();
}

void FireMolotovBehaviour::Dispose(IEntity&) {
    // The life timer is fetched before anything is subscribed, so a null one means there is
    // nothing to undo.
    if (!_lifeTimer) return;
    _lifeTimer->OnStarted.Unsubscribe(Engine::Action<>::Bind<&FireMolotovBehaviour::OnLifeTimerStarted>(this));
    _deathAction->Unsubscribe(Engine::Action<>::Bind<&FireMolotovBehaviour::OnDeath>(this));
    _triggerSensor->OnEntered.Unsubscribe(Engine::Action<const ColliderPtr&>::Bind<&FireMolotovBehaviour::OnEntered>(this));
    _triggerSensor->OnExited.Unsubscribe(Engine::Action<const ColliderPtr&>::Bind<&FireMolotovBehaviour::OnExited>(this));
    _triggerSensor->OnStay.Unsubscribe(Engine::Action<const ColliderPtr&>::Bind<&FireMolotovBehaviour::OnStay>(this));
}

// Runs for each start of the timer, so a puddle taken from the pool again is switched back on
// after OnDeath. Entities the sensor already holds are entered here, as no new enter event need
// come for them. A repeated start does no harm, since Enter renews an existing effect instead of
// adding another.
void FireMolotovBehaviour::OnLifeTimerStarted() {
    _collider->SetEnabled(true);
    for (const auto& [entity, collider] : _triggerSensor->GetEntityColliders())
        if (entity) Enter(*entity);
}

// Ends the puddle effect of everyone still inside, whose endless duration would otherwise keep it
// going without a puddle. Burns are not touched and run out on their own timers.
void FireMolotovBehaviour::OnDeath() {
    _collider->SetEnabled(false);
    for (const auto& [entity, collider] : _triggerSensor->GetEntityColliders())
        if (entity) Exit(*entity);
}

void FireMolotovBehaviour::OnEntered(const ColliderPtr& collider) {
    // A null collider, or one that belongs to no entity, is ignored; the exit and stay handlers do
    // the same.
    if (const auto entity = collider ? PhysicsUseCases::GetEntity(*collider) : nullptr) Enter(*entity);
}

void FireMolotovBehaviour::OnExited(const ColliderPtr& collider) {
    if (const auto entity = collider ? PhysicsUseCases::GetEntity(*collider) : nullptr) Exit(*entity);
}

// Lights or renews the lasting burn for as long as contact goes on, while entering and leaving
// handle only the puddle effect.
void FireMolotovBehaviour::OnStay(const ColliderPtr& collider) {
    if (const auto entity = collider ? PhysicsUseCases::GetEntity(*collider) : nullptr) Burn(*entity);
}

void FireMolotovBehaviour::Enter(IEntity& entity) {
    // An entity holds at most one puddle effect from here, so its damage doesn't stack when it
    // enters by a second collider or another puddle.
    if (const auto inside = EntityExtensions::GetBehaviour<FirePuddleEffectBehaviour>(entity)) {
        inside->UpdateTime(ENDLESS_DURATION);
        return;
    }
    if (!CanBurn(entity, AbilitiyAPI::IsPuddleBurning)) return;
    auto effect = std::make_shared<FirePuddleEffectBehaviour>();
    entity.AddBehaviour(effect);
    // The duration is endless because leaving the puddle or the puddle's death ends the effect,
    // not time.
    effect->Construct(_puddleDamagePerSecond, ENDLESS_DURATION);
}

void FireMolotovBehaviour::Exit(IEntity& entity) {
    if (const auto inside = EntityExtensions::GetBehaviour<FirePuddleEffectBehaviour>(entity)) inside->Delete();
}

void FireMolotovBehaviour::Burn(IEntity& entity) {
    // Read on each contact, so a renewal uses the puddle's current burn duration.
    const float duration = _effectBurnDuration->Value();
    if (const auto burning = EntityExtensions::GetBehaviour<FireEffectBehaviour>(entity)) {
        // Sets the time again and keeps the burn's first damage and visuals. With a duration of 3,
        // an entity last touched 5 seconds in burns until about second 8, however often it was
        // renewed before.
        burning->UpdateTime(duration);
        return;
    }
    if (!CanBurn(entity, AbilitiyAPI::IsBurning)) return;
    auto burn = std::make_shared<FireEffectBehaviour>();
    entity.AddBehaviour(burn);
    burn->Construct(_effectDamagePerSecond->Value(), duration);
    // Has to follow Construct, which sets up the timer that the visuals wait on. Renewed burns
    // return earlier, so the fire is spawned once per burn.
    ShowFire(entity, burn->GetTimer());
}

// Puts fire on each effect anchor of the entity, or on its transform when it has no anchor list.
// An anchor list that is present but empty gives no fire, as the transform is used only when the
// list itself is null.
void FireMolotovBehaviour::ShowFire(IEntity& entity, const std::shared_ptr<Corvel::Elements::Timer>& burnTimer) {
    if (!_fireOnEnemy) return;
    std::vector<std::weak_ptr<Engine::GameObject>> visuals;
    const auto anchors = Corvel::Objects::VisualAPI::GetVFXTransforms(entity);
    if (anchors) {
        for (const auto& anchor : *anchors)
            if (anchor)
                if (auto visual = Engine::Pool::Spawn(_fireOnEnemy, anchor->Position(), anchor->Rotation(), anchor)) visuals.push_back(visual);
    } else if (const auto transform = CoreAPI::GetTransform(entity)) {
        if (auto visual = Engine::Pool::Spawn(_fireOnEnemy, transform->Position(), transform->Rotation(), transform)) visuals.push_back(visual);
    }
    // With nothing spawned there is nothing to clean up, so the timer gets no subscriber.
    if (visuals.empty()) return;
    const bool onAnchors = anchors != nullptr;
    // The lambda owns its list and captures neither this behaviour nor the entity, so it still
    // works when the puddle is gone before the burn ends.
    burnTimer->OnCompleted.Subscribe([visuals = std::move(visuals), onAnchors] {
        for (const auto& visual : visuals) {
            const auto held = visual.lock();
            // The visuals are held weakly: one destroyed in the meantime, for example along with
            // its parent, is skipped.
            if (!held) continue;
            if (onAnchors) {
                // The two placements are stopped through different components: anchored fire
                // through its particle system, fire on the transform through its effect component.
                // A visual without the expected one is still returned to the pool.
                if (const auto particles = held->GetComponent<Engine::Rendering::ParticleSystem>()) particles->Stop(true);
            } else if (const auto effect = held->GetComponent<ParticleSystemEffect>()) {
                effect->StopEmit();
            }
            // The delay leaves particles already in the air time to fade before the object goes
            // back to the pool.
            Engine::Pool::Despawn(held, FIRE_VISUAL_RETURN_DELAY);
        }
    });
}

namespace {
// These objects exist for what their constructors do at start-up, and nothing else refers to them.
// Each name is a string written by hand, so renaming a class doesn't change it, and data using the
// old name depends on it staying the same.
const Engine::TypeRegistration<MolotovValueInstaller> s_values{"Game::Gameplay::MolotovValueInstaller"};
const Engine::TypeRegistration<MolotovProjectileInstaller> s_projectile{"Game::Gameplay::MolotovProjectileInstaller"};
const Engine::TypeRegistration<MolotovPuddleInstaller> s_puddle{"Game::Gameplay::MolotovPuddleInstaller"};
const Engine::TypeRegistration<DeathMolotovPuddleSpawnBehaviour> s_puddleSpawn{"Game::Gameplay::DeathMolotovPuddleSpawnBehaviour"};
const Engine::TypeRegistration<FireMolotovBehaviour> s_fireMolotov{"Game::Gameplay::FireMolotovBehaviour"};
const Engine::TypeRegistration<FireEffectBehaviour> s_fireEffect{"Game::Gameplay::FireEffectBehaviour"};
const Engine::TypeRegistration<FirePuddleEffectBehaviour> s_firePuddleEffect{"Game::Gameplay::FirePuddleEffectBehaviour"};
const Engine::TypeRegistration<FireGrenadeBehaviour> s_fireGrenade{"Game::Gameplay::FireGrenadeBehaviour"};
} // namespace

} // namespace Game::Gameplay
