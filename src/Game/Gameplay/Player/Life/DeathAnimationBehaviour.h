#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Mirrors the dead flag on the body animator: the "Death" trigger set (or reset on revival) and
// the "IsDead" bool. Needs the animator and the dead flag at init.
class DeathAnimationBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnIsDeadChanged(bool isDead);

    std::shared_ptr<Engine::Animation::Animator> _animator;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isDead;
};

} // namespace Game::Gameplay
