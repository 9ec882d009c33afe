/*
 * Carries out the effect components of an entity: particle systems started or stopped by named
 * animation events, groups of systems switched together, and an installer that hands transforms to
 * the entity. The event-driven part runs from Init, which subscribes one handler under each key,
 * through ActivateVFX in the derived class, to Dispose, which takes the same handlers off again.
 */
#include "Engine/Collections/List.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/VFX/AnimationVFXBehaviour.h"
#include "Game/VFX/ParticleSystemEffect.h"
#include "Game/VFX/VFXTransforms_Installer.h"

void AnimationVFXBehaviourBase::Init(Corvel::Entities::IEntity& entity) {
    std::shared_ptr<Game::Gameplay::AnimatorDispatcher> dispatcher;
    // Without a dispatcher _dispatcher stays empty, which later makes Dispose a no-op too.
    if (!Corvel::Objects::VisualAPI::TryGetAnimatorDispatcher(entity, dispatcher) || !dispatcher) return;
    _dispatcher = dispatcher;
    for (const std::string& key : _animationEventKeys) dispatcher->SubscribeOnEvent(key, Handler());
}

void AnimationVFXBehaviourBase::Dispose(Corvel::Entities::IEntity&) {
    std::shared_ptr<Game::Gameplay::AnimatorDispatcher> dispatcher = _dispatcher.lock();
    // Cleared before the unsubscribing, so a second Dispose finds no dispatcher and returns.
    _dispatcher.reset();
    if (!dispatcher) return;
    // Walks the same key list as Init, so the keys must not change in between or a subscription
    // stays behind.
    for (const std::string& key : _animationEventKeys) dispatcher->UnsubscribeOnEvent(key, Handler());
}

// Built anew for each call from the same method and object, so that the one given to unsubscribe
// matches the one subscribed. ActivateVFX is virtual, so the derived class decides what happens.
Game::Gameplay::AnimatorDispatcher::Handler AnimationVFXBehaviourBase::Handler() {
    return Game::Gameplay::AnimatorDispatcher::Handler::Bind<&AnimationVFXBehaviourBase::ActivateVFX>(this);
}

void ActivateAnimationVFXBehaviour::ActivateVFX() {
    if (auto system = _particleSystem.lock(); Engine::IsAlive(system)) system->Play(true);
}

void DeactivateAnimationVFXBehaviour::ActivateVFX() {
    if (auto system = _particleSystem.lock(); Engine::IsAlive(system))
        system->Stop(true, Engine::Rendering::ParticleSystemStopBehavior::StopEmitting);
}

void ParticleSystemEffect::StartEmit() {
    for (const auto& effect : _effects)
        if (auto system = effect.lock(); Engine::IsAlive(system)) system->Play();
}

void ParticleSystemEffect::StopEmit() {
    for (const auto& effect : _effects)
        if (auto system = effect.lock(); Engine::IsAlive(system))
            system->Stop(true, Engine::Rendering::ParticleSystemStopBehavior::StopEmitting);
}

void ParticleSystemEffect::Register(Engine::TypeBuilder<ParticleSystemEffect> type) {
    type.Field("effects", &ParticleSystemEffect::_effects);
}

void VFXTransforms_Installer::Install(Corvel::Entities::IEntity& entity) {
    // The list is a copy: later changes to _value do not reach the entity, though the transforms
    // themselves are shared.
    auto list = std::make_shared<Engine::List<std::shared_ptr<Engine::Transform>>>(_value.begin(), _value.end());
    entity.AddValue(_id, list);
}

void VFXTransforms_Installer::Register(Engine::TypeBuilder<VFXTransforms_Installer> type) {
    type.Field("id", &VFXTransforms_Installer::_id).Field("value", &VFXTransforms_Installer::_value);
}

namespace {
// Within this file these are constructed from top to bottom, so the base comes before the two
// types that name it through Base.
const Engine::TypeRegistration<AnimationVFXBehaviourBase> s_base{"AnimationVFXBehaviourBase"};
const Engine::TypeRegistration<ActivateAnimationVFXBehaviour> s_activate{"ActivateAnimationVFXBehaviour"};
const Engine::TypeRegistration<DeactivateAnimationVFXBehaviour> s_deactivate{"DeactivateAnimationVFXBehaviour"};
const Engine::TypeRegistration<ParticleSystemEffect> s_effect{"ParticleSystemEffect"};
const Engine::TypeRegistration<VFXTransforms_Installer> s_transforms{"VFXTransforms_Installer"};
} // namespace
