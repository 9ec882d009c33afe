/*
 * Turns a particle system's stop signal into either a parameterless signal of the component or a
 * return to the pool. Both components subscribe in Awake and unsubscribe in OnDestroy, binding the
 * same method and object so that the callback matches. They hold the system weakly, so one that is
 * already gone is skipped. The registrations at the end also cover the effect installers, which
 * are defined entirely in their header.
 */
#include "Game/Gameplay/Player/Weapon/Projectile/ParticleComponents.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Pool/Pool.h"
#include "Game/Gameplay/Player/Weapon/Projectile/EffectInstallers.h"

namespace Game::Gameplay {
namespace {

using StopCallback = Engine::Signal<Engine::Rendering::ParticleSystem&>::Callback;

} // namespace

void ParticleComponent::Awake() {
    auto system = GameObject()->GetComponent<Engine::Rendering::ParticleSystem>();
    _particleSystem = system;
    if (system) system->OnStopped.Subscribe(StopCallback::Bind<&ParticleComponent::Stopped>(this));
}

void ParticleComponent::OnDestroy() {
    if (auto system = _particleSystem.lock())
        system->OnStopped.Unsubscribe(StopCallback::Bind<&ParticleComponent::Stopped>(this));
}

// Drops the system argument, so listeners learn only that it stopped.
void ParticleComponent::Stopped(Engine::Rendering::ParticleSystem&) { OnStopped(); }

void ParticlePoolDespawn::Awake() {
    auto system = _particleSystem.lock();
    // A system set through data wins; the lookup on this object is only the fallback, and it is
    // stored so that OnDestroy can unsubscribe from the same system.
    if (!system) {
        system = GameObject()->GetComponent<Engine::Rendering::ParticleSystem>();
        _particleSystem = system;
    }
    if (system) system->OnStopped.Subscribe(StopCallback::Bind<&ParticlePoolDespawn::Stopped>(this));
}

void ParticlePoolDespawn::OnDestroy() {
    if (auto system = _particleSystem.lock())
        system->OnStopped.Unsubscribe(StopCallback::Bind<&ParticlePoolDespawn::Stopped>(this));
}

// Despawns the system's object, which need not be the object this component sits on when the
// system was configured.
void ParticlePoolDespawn::Stopped(Engine::Rendering::ParticleSystem& system) { Engine::Pool::Despawn(system.GameObject()); }

void ParticlePoolDespawn::Register(Engine::TypeBuilder<ParticlePoolDespawn> type) {
    type.Field("particleSystem", &ParticlePoolDespawn::_particleSystem);
}

namespace {
const Engine::TypeRegistration<ParticleComponent> s_particle{"Game::Gameplay::ParticleComponent"};
const Engine::TypeRegistration<ParticlePoolDespawn> s_poolDespawn{"Game::Gameplay::ParticlePoolDespawn"};
const Engine::TypeRegistration<ReactiveEffectInfo> s_reactiveEffect{
    "Corvel::Elements::ReactiveVariable<std::shared_ptr<Game::Gameplay::EffectInfo>>"};
const Engine::TypeRegistration<ReactiveParticleSystem> s_reactiveParticle{
    "Corvel::Elements::ReactiveVariable<std::shared_ptr<Engine::Rendering::ParticleSystem>>"};
const Engine::TypeRegistration<EffectInfo_Installer> s_effectInstaller{"Game::Gameplay::EffectInfo_Installer"};
const Engine::TypeRegistration<ParticleSystem_Installer> s_particleInstaller{"Game::Gameplay::ParticleSystem_Installer"};
const Engine::TypeRegistration<DeathEffectInfo_Installer> s_deathEffectInstaller{"Game::Gameplay::DeathEffectInfo_Installer"};
} // namespace

} // namespace Game::Gameplay
