#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Engine::Animation {
class Animator;
}

namespace Game::Gameplay {

// IsStunning drives the animator's "IsStunning" with a random "StunningVariantIndex"; 0.5 s after a
// stun starts the current state replays from a random time, so stunned enemies do not move in step.
// Made in code by the species installers.
class StunningAnimationBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                         public virtual Corvel::Entities::IEntityDispose {
public:
    static constexpr int VARIANT_COUNT = 3;
    static constexpr float REPLAY_DELAY = 0.5f;

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnStunningChanged(bool isStunning);

    std::weak_ptr<Engine::Animation::Animator> _animator;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isStunning;
};

} // namespace Game::Gameplay
