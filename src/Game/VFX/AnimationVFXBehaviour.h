#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// Drives a particle system from the named animation events of the entity's dispatcher: subscribed
// at init, unsubscribed at dispose. The two kinds differ only in what an event does.
class AnimationVFXBehaviourBase : public virtual Corvel::Entities::IEntityInit,
                                  public virtual Corvel::Entities::IEntityDispose {
public:
    AnimationVFXBehaviourBase() = default;
    AnimationVFXBehaviourBase(std::vector<std::string> animationEventKeys,
                              const std::shared_ptr<Engine::Rendering::ParticleSystem>& particleSystem)
        : _animationEventKeys(std::move(animationEventKeys)), _particleSystem(particleSystem) {}

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    virtual void ActivateVFX() = 0;

    static void Register(Engine::TypeBuilder<AnimationVFXBehaviourBase> type) {
        type.Field("animationEventKeys", &AnimationVFXBehaviourBase::_animationEventKeys)
            .Field("particleSystem", &AnimationVFXBehaviourBase::_particleSystem);
    }

protected:
    // One empty slot, as a new component shows it.
    std::vector<std::string> _animationEventKeys{std::string()};
    std::weak_ptr<Engine::Rendering::ParticleSystem> _particleSystem;

private:
    Game::Gameplay::AnimatorDispatcher::Handler Handler();

    std::weak_ptr<Game::Gameplay::AnimatorDispatcher> _dispatcher;
};

// Plays the particle system with its children.
class ActivateAnimationVFXBehaviour : public AnimationVFXBehaviourBase {
public:
    using AnimationVFXBehaviourBase::AnimationVFXBehaviourBase;
    void ActivateVFX() override;
    static void Register(Engine::TypeBuilder<ActivateAnimationVFXBehaviour> type) { type.Base<AnimationVFXBehaviourBase>(); }
};

// Stops the particle system and its children from emitting; live particles finish.
class DeactivateAnimationVFXBehaviour : public AnimationVFXBehaviourBase {
public:
    using AnimationVFXBehaviourBase::AnimationVFXBehaviourBase;
    void ActivateVFX() override;
    static void Register(Engine::TypeBuilder<DeactivateAnimationVFXBehaviour> type) { type.Base<AnimationVFXBehaviourBase>(); }
};
