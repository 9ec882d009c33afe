/*
 * Runs enemy effects and sounds in answer to death, damage and a repeating audio timer. The
 * behaviours look up an optional event or timer in Init and subscribe a member function to it, so
 * an entity lacking it simply gets no reaction. The two actions instead hand back a callback that
 * does its work when invoked. The acid projectile goes back to the pool after its fade, so it
 * first undoes the change it made to its particles.
 */
#include <algorithm>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Pool/Pool.h"
#include "Game/Codegen/AudioAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Audio/IdleAudioBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Audio/PlayEnemySound.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/AcidProjectileVfxBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/CreateEffectAction.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/DeactivateColliderAction.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/TakeDamageVfxBehaviour.h"
#include "Game/VFX/EffectUseCases.h"
#include "Modules/Extensions/TweenUseCases.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;

// --- AcidProjectileVfxBehaviour

void AcidProjectileVfxBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto death = LifeAPI::GetDeathAction(entity))
        death->Subscribe(Engine::Action<>::Bind<&AcidProjectileVfxBehaviour::OnDeath>(this));
}

void AcidProjectileVfxBehaviour::OnDeath() {
    // The projectile stops where it died: its velocity is cleared, then kinematic mode keeps
    // forces and gravity from moving it while the particles fade.
    if (auto body = Corvel::Objects::PhysicsAPI::GetRigidbody(*_entity)) {
        body->SetVelocity(Engine::Vector3::Zero());
        body->SetIsKinematic(true);
    }
    float longest = 0.0f;
    bool any = false;
    for (const auto& weak : _particles) {
        auto system = weak.lock();
        if (!system) continue;
        any = true;
        // Start lifetimes of 0.5 and 1.2, for example, give a single wait of 1.2, so the
        // shorter-lived system does not cut the other one off.
        longest = std::max(longest, system->StartLifetime());
        system->Stop(true);
        system->SetLoop(false);
    }
    if (!any) return;
    // One wait for all systems: they all last the longest lifetime, and the ball goes back once.
    _fade.Kill();
    auto transform = CoreAPI::GetTransform(*_entity);
    _fade = Modules::Extensions::TweenUseCases::Timer(longest).OnComplete(
        Engine::Action<>::Bind<&AcidProjectileVfxBehaviour::OnFaded>(this));
    if (transform) _fade.SetLink(transform->GameObject());
}

void AcidProjectileVfxBehaviour::OnFaded() {
    // OnDeath turned looping off. It is restored before the despawn, because a reused object would
    // otherwise keep the non-looping setting.
    for (const auto& weak : _particles)
        if (auto system = weak.lock()) system->SetLoop(true);
    if (auto transform = CoreAPI::GetTransform(*_entity)) Engine::Pool::Despawn(transform->GameObject());
}

// --- TakeDamageVfxBehaviour

void TakeDamageVfxBehaviour::Init(IEntity& entity) {
    if (!_bloodParticleTemplate) return;
    if (auto damage = LifeAPI::GetTakeDamageAction(entity))
        damage->Subscribe(Engine::Action<std::shared_ptr<DamageData>>::Bind<&TakeDamageVfxBehaviour::OnTakeDamage>(this));
}

// The damage data is not read, so the blood looks the same whatever the hit was.
void TakeDamageVfxBehaviour::OnTakeDamage(std::shared_ptr<DamageData>) {
    auto point = _bloodSpawnPoint.lock();
    const Engine::Vector3 position = point ? point->Position() : Engine::Vector3::Zero();
    const Engine::Quaternion rotation = point ? point->Rotation() : Engine::Quaternion::Identity();
    if (auto system = Engine::Pool::Spawn<Engine::Rendering::ParticleSystem>(_bloodParticleTemplate, position, rotation))
        system->Play();
}

// --- Actions

CreateEffectAction::Callback CreateEffectAction::Create(IEntity& entity) const {
    // The callback keeps a raw pointer, so the entity must outlive it; the config is shared and
    // stays alive as long as the callback does.
    IEntity* self = &entity;
    std::shared_ptr<EffectInfoConfig> config = _config;
    return Callback([self, config] {
        if (!config || !config->EffectInfo) return;
        auto transform = CoreAPI::GetTransform(*self);
        EffectUseCases::ShowEffect(*config->EffectInfo, transform ? transform->Position() : Engine::Vector3::Zero());
    });
}

DeactivateColliderAction::Callback DeactivateColliderAction::Create(IEntity&) const {
    // The callback gets its own weak copy, so it does not depend on the action still existing, and
    // a collider destroyed by then is ignored.
    std::weak_ptr<Engine::Physics::Collider> collider = _collider;
    return Callback([collider] {
        if (auto live = collider.lock()) live->SetEnabled(false);
    });
}

// --- IdleAudioBehaviour

void IdleAudioBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _timer = Corvel::Objects::AudioAPI::GetAudioTimer(entity);
    // The handlers below use the timer without a check; this test holds for them because they are
    // subscribed only after it.
    if (!_timer) return;
    _timer->OnCompleted.Subscribe(Engine::Action<>::Bind<&IdleAudioBehaviour::OnTimerCompleted>(this));
    Restart();
    if (auto death = LifeAPI::GetDeathEvent(entity))
        death->Subscribe(Engine::Action<>::Bind<&IdleAudioBehaviour::OnDeath>(this));
}

void IdleAudioBehaviour::OnTimerCompleted() {
    PlayEnemySound(_listConfig, *_entity);
    // Each completion starts the next wait, which keeps the sound repeating until OnDeath stops
    // the timer.
    Restart();
}

void IdleAudioBehaviour::OnDeath() { _timer->StopAndReset(); }

void IdleAudioBehaviour::Restart() {
    // The length is drawn anew for every wait, before the timer starts, so the coming run uses it.
    // With bounds of 3 and 8, one wait might be 4.2 and the next 6.9.
    _timer->SetDuration(Engine::Random::Range(_fromDuration, _endDuration));
    _timer->ResetAndStart();
}

static const Engine::TypeRegistration<AcidProjectileVfxBehaviour> s_acid{"Game::Gameplay::AcidProjectileVfxBehaviour"};
static const Engine::TypeRegistration<TakeDamageVfxBehaviour> s_blood{"Game::Gameplay::TakeDamageVfxBehaviour"};
static const Engine::TypeRegistration<CreateEffectAction> s_createEffect{"Game::Gameplay::CreateEffectAction"};
static const Engine::TypeRegistration<DeactivateColliderAction> s_deactivateCollider{"Game::Gameplay::DeactivateColliderAction"};
static const Engine::TypeRegistration<IdleAudioBehaviour> s_idleAudio{"Game::Gameplay::IdleAudioBehaviour"};

} // namespace Game::Gameplay
