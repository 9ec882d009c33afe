/*
 * Turns trigger contacts and ray hits into damage by four routes. The trigger projectile and the
 * swept projectile deliver their own entity's damage straight to the target through
 * TakeDamageUseCases, and then end themselves through LifeUseCases::Death. The trigger component
 * and the raycast shooter carry no amount: they raise TakeDamageRequest on their own entity with
 * the target as argument, and its listeners decide the rest. The entity is resolved in Init or
 * held by reference, because the physics callbacks pass only the other collider.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Life/LifeUseCases.h"
#include "Game/Gameplay/Player/Life/PhysicsSphereProjectileBehaviour.h"
#include "Game/Gameplay/Player/Life/RaycastDamageBehaviour.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/Life/TakeDamageTrigger.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Gameplay/Player/Life/TriggerDamageBehaviour.h"
#include "Game/Gameplay/Player/Life/TriggerSensor.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"

namespace Game::Gameplay {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using ColliderCallback = Engine::Action<const std::shared_ptr<Engine::Physics::Collider>&>;

namespace {
// The entity behaviours of the collider's object receive (its proxy's, else its scene entity's).
Corvel::Entities::EntityPtr EntityOf(const Engine::Physics::Collider* collider) {
    // A null collider gives a null entity, so callers need one check for both "nothing hit" and
    // "hit something that is no entity".
    return collider ? PhysicsUseCases::GetEntity(*collider) : nullptr;
}
} // namespace

void TriggerDamageBehaviour::Init(Corvel::Entities::IEntity& entity) {
    // Stored before subscribing, since OnEntered reads the damage from this entity and ends it.
    _entity = &entity;
    RequiredValue<TriggerSensor>(entity, Corvel::Objects::PhysicsAPI::TriggerSensor)
        ->OnEntered.Subscribe(ColliderCallback::Bind<&TriggerDamageBehaviour::OnEntered>(this));
}

void TriggerDamageBehaviour::OnEntered(const std::shared_ptr<Engine::Physics::Collider>& collider) {
    const auto target = EntityOf(collider.get());
    if (target && Corvel::Objects::TagAPI::HasPlayerTag(*target)) {
        // Looked up on each contact, so a damage value changed in flight counts for the next
        // target. A missing key or an empty value skips the damage but not the layer check below.
        std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> damage;
        if (CoreAPI::TryGetDamage(*_entity, damage) && damage)
            TakeDamageUseCases::TryTakeDamage(target, std::make_shared<DamageData>(damage->Value(), DamageSource::Player, DamageType::Default));
    }

    const auto object = collider ? collider->GameObject() : nullptr;
    // A mask has one bit per layer. If "Enemy" were layer 8 and "EnemyBody" layer 9, the mask
    // would be 256 + 512 = 768; an object on layer 9 gives 1 << 9 = 512, which overlaps, while
    // layer 0 gives 1, which does not.
    const int enemyLayers = Engine::LayerMask::GetMask({"Enemy", "EnemyBody"});
    const bool onEnemyLayer = object && (enemyLayers & (1 << object->Layer())) != 0;
    // Runs after the damage, which is read from this same entity. A null collider or one without
    // an object counts as not an enemy, so the projectile ends there too.
    if (!onEnemyLayer) LifeUseCases::Death(*_entity);
}

void PhysicsSphereProjectileBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _source = RequiredValue<Engine::Transform>(entity, CoreAPI::Transform);
    // The mask is copied once here; later changes of the variable do not reach this projectile.
    _layerMask = RequiredValue<Corvel::Elements::IReactiveVariable<Engine::LayerMask>>(entity, CoreAPI::MovementSurface)->Value();
    _isEnable = true;
    _lastPosition = _source->Position();
}

void PhysicsSphereProjectileBehaviour::Enable(Corvel::Entities::IEntity&) { _isEnable = true; }

// Casts a ray over the path covered since the last update, so a fast projectile cannot skip a thin
// collider between two positions. Moving from z = 0 to z = 3 casts 3 units along +z; a wall at z =
// 2 is hit although neither end position touches it.
void PhysicsSphereProjectileBehaviour::OnUpdate(Corvel::Entities::IEntity& entity, float) {
    if (!_isEnable) return;
    const Engine::Vector3 position = _source->Position();
    const Engine::Vector3 travel = position - _lastPosition;
    Engine::Physics::RaycastHit hit;
    if (Engine::Physics::Raycast(_lastPosition, travel.Normalized(), hit, travel.Magnitude(), _layerMask)) {
        TakeDamageUseCases::TakeDamageToPayerCollider(entity, hit.collider.get());
        // Moved back to the impact before Death, so whatever reacts to the death finds the
        // projectile at the hit point and not beyond it.
        _source->SetPosition(hit.point);
        LifeUseCases::Death(entity);
        // Stops further casts until Enable is called, so one flight cannot hit twice.
        _isEnable = false;
    }
    _lastPosition = position;
}

void TakeDamageTrigger::Awake() {
    for (const auto& collider : GetComponents<Engine::Physics::Collider>()) {
        collider->OnTriggerEnter.Subscribe(ColliderCallback::Bind<&TakeDamageTrigger::OnTriggerEnter>(this));
        _colliders.push_back(collider);
    }
}

void TakeDamageTrigger::OnDestroy() {
    // Unsubscribing needs the same method and object binding as in Awake. The colliders are held
    // weakly, so one that is already gone is skipped.
    for (const auto& weak : _colliders)
        if (const auto collider = weak.lock()) collider->OnTriggerEnter.Unsubscribe(ColliderCallback::Bind<&TakeDamageTrigger::OnTriggerEnter>(this));
    _colliders.clear();
}

void TakeDamageTrigger::OnTriggerEnter(const std::shared_ptr<Engine::Physics::Collider>& other) {
    const auto owner = _entity.lock();
    if (!owner) throw Engine::NullReferenceException("TakeDamageTrigger has no entity");
    // The request needs an entity on the other side, but the death action below does not: touching
    // plain scenery raises only the death.
    if (const auto target = EntityOf(other.get()))
        RequiredValue<Corvel::Elements::IEvent<Corvel::Entities::EntityPtr>>(*owner, LifeAPI::TakeDamageRequest)->Invoke(target);
    RequiredValue<Corvel::Elements::IEvent<>>(*owner, LifeAPI::DeathAction)->Invoke();
}

void TakeDamageTrigger::Register(Engine::TypeBuilder<TakeDamageTrigger> type) { type.Field("entity", &TakeDamageTrigger::_entity); }

void RaycastDamageBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    // The weapon is read once, so the subscription stays with the weapon held at init even if the
    // variable changes later.
    const auto weapon = RequiredValue<Corvel::Elements::IReactiveVariable<Corvel::Entities::EntityPtr>>(entity, Corvel::Objects::WeaponAPI::Weapon)->Value();
    if (!weapon) throw Engine::NullReferenceException("RaycastDamageBehaviour: entity '" + entity.Name() + "' holds no weapon");
    RequiredValue<Corvel::Elements::IEvent<>>(*weapon, Corvel::Objects::WeaponAPI::ShootEvent)->Subscribe(Engine::Action<>::Bind<&RaycastDamageBehaviour::OnShoot>(this));
}

void RaycastDamageBehaviour::OnShoot() {
    const auto aim = RequiredValue<Engine::Transform>(*_entity, Corvel::Objects::WeaponAPI::GunAimTransform);
    Engine::Physics::RaycastHit hit;
    // The shot runs along the aim transform's right axis, not its forward one, and passes no
    // distance or mask, so the Raycast defaults apply. A miss raises nothing.
    if (!Engine::Physics::Raycast(aim->Position(), aim->Right().Normalized(), hit)) return;
    if (const auto target = EntityOf(hit.collider.get()))
        RequiredValue<Corvel::Elements::IEvent<Corvel::Entities::EntityPtr>>(*_entity, LifeAPI::TakeDamageRequest)->Invoke(target);
}

namespace {
const Engine::TypeRegistration<TriggerDamageBehaviour> s_triggerDamage{"Game::Gameplay::TriggerDamageBehaviour"};
const Engine::TypeRegistration<PhysicsSphereProjectileBehaviour> s_sphereProjectile{"Game::Gameplay::PhysicsSphereProjectileBehaviour"};
const Engine::TypeRegistration<TakeDamageTrigger> s_takeDamageTrigger{"Game::Gameplay::TakeDamageTrigger"};
const Engine::TypeRegistration<RaycastDamageBehaviour> s_raycastDamage{"Game::Gameplay::RaycastDamageBehaviour"};
} // namespace

} // namespace Game::Gameplay
