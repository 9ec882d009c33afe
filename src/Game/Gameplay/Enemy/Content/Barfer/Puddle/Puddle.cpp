/*
 * Runs an acid puddle from spawn to pool, next to a few small behaviours and actions for death and
 * despawn. PuddleBehaviour turns trigger events into hits: entering starts the attack timer, each
 * completion hits and starts it again, and leaving stops it. PuddleDeathBehaviour keeps its own
 * clock, which stops the particles, switches the attack trigger off, fades the decal and finally
 * despawns the object. Puddles are pooled and used again, so whatever one use changes has to be
 * put back before or during the next. Handlers are bound to the behaviour itself, and values an
 * entity may lack are checked for null before use.
 */
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Layers.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Puddle/DeadColliderBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Puddle/DeathAction.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Puddle/InfectedDeadColliderBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Puddle/LifeTimeBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Puddle/PoolDespawnAction.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Puddle/PuddleBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Puddle/PuddleDeathBehaviour.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"

namespace Game::Gameplay {

using Corvel::Entities::EntityPtr;
using Corvel::Entities::IEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;

namespace {

// The id is computed once at compile time and must stay the id of the property that StartFade sets
// by name.
constexpr int ALPHA = Engine::Rendering::Material::PropertyToID("_Alpha");

// The player-tagged entity of the collider's object, or null.
EntityPtr PlayerOf(const std::shared_ptr<Engine::Physics::Collider>& collider) {
    if (!collider) return nullptr;
    auto entity = PhysicsUseCases::GetEntity(*collider);
    // The null check comes first because the tag lookup dereferences the entity. Colliders without
    // an entity and entities without the player tag both give null, so callers need a single test.
    return entity && Corvel::Objects::TagAPI::HasPlayerTag(*entity) ? entity : nullptr;
}

void DespawnObjectOf(const IEntity& entity) {
    // An entity without a transform is left alone, as there is no object to hand back.
    if (auto transform = CoreAPI::GetTransform(entity)) Engine::Pool::Despawn(transform->GameObject());
}

} // namespace

// --- PuddleBehaviour

void PuddleBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    // The shared values are fetched once and kept, so Dispose unsubscribes from the very sensor
    // and timer subscribed to here.
    _targetEntity = Corvel::Objects::AIAPI::GetTargetEntity(entity);
    _attackTimer = Corvel::Objects::MeleeAPI::GetAttackTimer(entity);
    _triggerSensor = Corvel::Objects::PhysicsAPI::GetTriggerSensor(entity);
    if (_triggerSensor) {
        _triggerSensor->OnEntered.Subscribe(Engine::Action<const ColliderPtr&>::Bind<&PuddleBehaviour::OnEntered>(this));
        _triggerSensor->OnExited.Subscribe(Engine::Action<const ColliderPtr&>::Bind<&PuddleBehaviour::OnExited>(this));
    }
    if (_attackTimer) _attackTimer->OnCompleted.Subscribe(Engine::Action<>::Bind<&PuddleBehaviour::OnAttackTimerCompleted>(this));
}

void PuddleBehaviour::Dispose(IEntity&) {
    // Mirrors Init: each handler is bound in the same way so that it matches the one subscribed.
    if (_triggerSensor) {
        _triggerSensor->OnEntered.Unsubscribe(Engine::Action<const ColliderPtr&>::Bind<&PuddleBehaviour::OnEntered>(this));
        _triggerSensor->OnExited.Unsubscribe(Engine::Action<const ColliderPtr&>::Bind<&PuddleBehaviour::OnExited>(this));
    }
    if (_attackTimer)
        _attackTimer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&PuddleBehaviour::OnAttackTimerCompleted>(this));
}

void PuddleBehaviour::OnEntered(const ColliderPtr& collider) {
    auto player = PlayerOf(collider);
    if (!player || !_targetEntity) return;
    // The target has to be stored before Hit, which takes its victim from there and not from the
    // collider.
    _targetEntity->SetValue(player);
    Hit();
    // Starting from zero puts the next hit a full period after this one. With a period of 0.5 s,
    // hits land at 0, 0.5, 1.0 and so on.
    if (_attackTimer) _attackTimer->ResetAndStart();
}

void PuddleBehaviour::OnExited(const ColliderPtr& collider) {
    auto player = PlayerOf(collider);
    if (!player || !_targetEntity) return;
    // The target stays set after the player leaves; stopping the timer is what ends the hits.
    _targetEntity->SetValue(player);
    if (_attackTimer) _attackTimer->StopAndReset();
}

void PuddleBehaviour::OnAttackTimerCompleted() {
    const auto sensorObject = _triggerSensor ? _triggerSensor->GameObject() : nullptr;
    // A sensor whose object is gone or inactive can't vouch for the player any more, so the cycle
    // ends without a hit. The timer needs no null check here, since only its own completion leads
    // to this method.
    if (!sensorObject || !sensorObject->ActiveInHierarchy()) {
        _attackTimer->StopAndReset();
        return;
    }
    Hit();
    // The timer is restarted by hand after each hit; without this line the player would be hit
    // once more after entering and then no longer.
    _attackTimer->ResetAndStart();
}

void PuddleBehaviour::OnUpdate(IEntity&, float) {
    if (!_targetEntity || !_targetEntity->Value() || !_attackTimer) return;
    // Backs up OnExited by asking the physics scene every frame, so hits also end when the
    // player's collider is gone from the box without an exit event. Before the first player has
    // entered there is no target and the query is skipped.
    if (!HasPlayerInside()) _attackTimer->StopAndReset();
}

bool PuddleBehaviour::HasPlayerInside() {
    const auto& box = _triggerSensor ? _triggerSensor->Collider() : nullptr;
    if (!box) return false;
    const Engine::Vector3 center = box->Transform()->Position() + box->Center();
    // The query takes half extents, hence the division: a box 4 units wide reaches 2 units to each
    // side of its centre.
    const int count = Engine::Physics::OverlapBox(center, box->Size() / 2.0f, _overlaps, Engine::Quaternion::Identity(),
                                                  Engine::LayerMask::GetMask({"Player"}));
    bool found = false;
    for (int i = 0; i < count; ++i) {
        auto& collider = _overlaps[static_cast<std::size_t>(i)];
        if (!found && PlayerOf(collider)) found = true;
        // The loop runs on after a match so that every returned slot is released; otherwise the
        // member array would keep those colliders alive between frames.
        collider.reset();
    }
    return found;
}

void PuddleBehaviour::Hit() {
    // Damage is read at each hit, so a value the spawner writes after the puddle has appeared
    // still counts. Without a damage value the hit carries 0.
    auto damage = CoreAPI::GetDamage(*_entity);
    TakeDamageUseCases::TryTakeDamage(_targetEntity->Value(), std::make_shared<DamageData>(damage ? damage->Value() : 0.0f,
                                                                                            DamageSource::None, DamageType::Default));
}

// --- PuddleDeathBehaviour

void PuddleDeathBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    // This behaviour takes only the duration from the timer; the time that has passed is counted
    // in _currentTime.
    if (auto timer = LifeAPI::GetLifeTimer(entity)) timer->ResetAndStart();
}

void PuddleDeathBehaviour::Enable(IEntity&) {
    for (const auto& weak : _particleSystems)
        if (auto system = weak.lock()) system->Play(true);
    _currentTime = 0.0f;
    _decalShowed = false;
    _durationEnd = false;
    // A fade left over from the previous use would go on writing alpha over the value set below,
    // so it is ended first.
    _fade.Kill();
    // A reused puddle shows unfaded until its own fade starts.
    if (_fadeMaterial) _fadeMaterial->SetFloat(ALPHA, ALPHA_FROM);
    // The spawner sets this use's life after the pool enabled the puddle: read it on the first frame.
    _beginUse = true;
}

void PuddleDeathBehaviour::BeginUse() {
    _beginUse = false;
    auto timer = _entity ? LifeAPI::GetLifeTimer(*_entity) : nullptr;
    _duration = timer ? timer->GetDuration() : 0.0f;
    _currentFadeDuration = _fadeDuration;
    // With a fade of 6 and a delay of 2 the limit is 4. A life of 2 is below it, so the fade is
    // cut to 2 + 2 = 4 and starts now. A life of 10 keeps the full 6, and OnUpdate starts it after
    // 10 - (6 - 2) = 6 seconds; both end at the despawn.
    if (_duration < _currentFadeDuration - _afterDeathDelay) {
        _currentFadeDuration = _duration + _afterDeathDelay;
        StartFade();
    }
}

void PuddleDeathBehaviour::OnUpdate(IEntity&, float deltaTime) {
    if (_beginUse) BeginUse();
    const float end = _duration + _afterDeathDelay;
    // Once the clock has reached the end this block is skipped, so a use despawns once.
    if (_currentTime < end) {
        _currentTime += deltaTime;
        if (!_durationEnd && _currentTime >= _duration) {
            // The flag makes this a single step per use, though the condition holds on every later
            // frame of the delay.
            _durationEnd = true;
            for (const auto& weak : _particleSystems)
                if (auto system = weak.lock()) system->Stop(true);
            if (auto trigger = _attackTrigger.lock()) trigger->SetActive(false);
        }
        if (_currentTime >= end) {
            Despawn();
            // Leaves before the fade check, so no fade is started on an object just given back.
            return;
        }
    }
    if (!_decalShowed && _currentTime > _duration - (_currentFadeDuration - _afterDeathDelay)) StartFade();
}

void PuddleDeathBehaviour::StartFade() {
    // Set before the early returns, so a puddle without a decal doesn't try again every frame.
    _decalShowed = true;
    if (!_useDecal) return;
    auto decal = _decalProjector.lock();
    if (!decal) return;
    if (!_fadeMaterial) {
        // One copy per puddle, reused by every later fade of it.
        _fadeMaterial = decal->Material() ? std::make_shared<Engine::Rendering::Material>(*decal->Material())
                                          : std::make_shared<Engine::Rendering::Material>();
    }
    decal->SetMaterial(_fadeMaterial);
    // The tween's callbacks hold the material weakly, so a running fade doesn't keep it alive;
    // once it is gone they read the start value and write nothing.
    std::weak_ptr<Engine::Rendering::Material> material = _fadeMaterial;
    _fadeMaterial->SetFloat("_Alpha", ALPHA_FROM);
    _fade.Kill();
    _fade = Engine::Tweens::To(Engine::Func<float>([material] {
                                   auto live = material.lock();
                                   return live ? live->GetFloat(ALPHA) : ALPHA_FROM;
                               }),
                               Engine::Action<float>([material](float alpha) {
                                   if (auto live = material.lock()) live->SetFloat(ALPHA, alpha);
                               }),
                               ALPHA_TO, _currentFadeDuration)
                .SetLink(decal->GameObject())
                .OnComplete(Engine::Action<>([material] {
                    if (auto live = material.lock()) live->SetFloat(ALPHA, ALPHA_FROM);
                }));
}

void PuddleDeathBehaviour::Despawn() {
    DespawnObjectOf(*_entity);
    // Undoes the switch-off made at the end of life. Enable doesn't touch the trigger, so without
    // this line a reused puddle would come back with it still off.
    if (auto trigger = _attackTrigger.lock()) trigger->SetActive(true);
}

// --- LifeTimeBehaviour

void LifeTimeBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _timer = LifeAPI::GetLifeTimer(entity);
    if (!_timer) return;
    // Subscribed before the start, so that even a very short life can't complete unheard.
    _timer->OnCompleted.Subscribe(Engine::Action<>::Bind<&LifeTimeBehaviour::OnLifeTimerCompleted>(this));
    _timer->ResetAndStart();
}

void LifeTimeBehaviour::Dispose(IEntity&) {
    if (_timer) _timer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&LifeTimeBehaviour::OnLifeTimerCompleted>(this));
}

void LifeTimeBehaviour::OnLifeTimerCompleted() { DespawnObjectOf(*_entity); }

// --- Dead-collider switches

void DeadColliderBehaviour::Init(IEntity& entity) {
    if (auto isDead = LifeAPI::GetIsDead(entity))
        isDead->Subscribe(Engine::Action<bool>::Bind<&DeadColliderBehaviour::OnDeadChanged>(this));
}

void DeadColliderBehaviour::OnDeadChanged(bool isDead) {
    for (const auto& weak : _colliders)
        if (auto collider = weak.lock()) collider->SetEnabled(!isDead);
}

void InfectedDeadColliderBehaviour::Init(IEntity& entity) {
    if (auto isDead = LifeAPI::GetIsDead(entity))
        isDead->Subscribe(Engine::Action<bool>::Bind<&InfectedDeadColliderBehaviour::OnDeadChanged>(this));
}

void InfectedDeadColliderBehaviour::Dispose(IEntity& entity) {
    if (auto isDead = LifeAPI::GetIsDead(entity))
        isDead->Unsubscribe(Engine::Action<bool>::Bind<&InfectedDeadColliderBehaviour::OnDeadChanged>(this));
}

void InfectedDeadColliderBehaviour::OnDeadChanged(bool isDead) {
    // The push collider is switched on its own, so it follows the dead flag even when the
    // container is gone.
    if (auto push = _pushPlayerCollider.lock()) push->SetEnabled(!isDead);
    auto container = _container.lock();
    if (!container) return;
    for (const auto& collider : container->GetComponentsInChildren<Engine::Physics::Collider>(true))
        if (collider) collider->SetEnabled(!isDead);
}

// --- Actions

DeathAction::Callback DeathAction::Create(IEntity& entity) const {
    IEntity* self = &entity;
    return Callback([self] {
        // The death action is looked up when the callback runs, not when it is created. The
        // callback holds a plain pointer, so the entity must outlive it.
        if (auto death = LifeAPI::GetDeathAction(*self)) death->Invoke();
    });
}

PoolDespawnAction::Callback PoolDespawnAction::Create(IEntity& entity) const {
    IEntity* self = &entity;
    return Callback([self] { DespawnObjectOf(*self); });
}

// These objects register the types during static initialisation, with no call from elsewhere. The
// names are plain strings and don't follow a renamed class.
static const Engine::TypeRegistration<PuddleBehaviour> s_puddle{"Game::Gameplay::PuddleBehaviour"};
static const Engine::TypeRegistration<PuddleDeathBehaviour> s_puddleDeath{"Game::Gameplay::PuddleDeathBehaviour"};
static const Engine::TypeRegistration<LifeTimeBehaviour> s_lifeTime{"Game::Gameplay::LifeTimeBehaviour"};
static const Engine::TypeRegistration<DeadColliderBehaviour> s_deadCollider{"Game::Gameplay::DeadColliderBehaviour"};
static const Engine::TypeRegistration<InfectedDeadColliderBehaviour> s_infectedDeadCollider{
    "Game::Gameplay::InfectedDeadColliderBehaviour"};
static const Engine::TypeRegistration<DeathAction> s_deathAction{"Game::Gameplay::DeathAction"};
static const Engine::TypeRegistration<PoolDespawnAction> s_poolDespawn{"Game::Gameplay::PoolDespawnAction"};

} // namespace Game::Gameplay
