/*
 * Feeds the animator from the MoveSpeed variable by subscription, so it does no work of its own
 * between changes. Init subscribes and Dispose unsubscribes, because the variable would otherwise
 * keep calling into a destroyed behaviour.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Engine::Animation {
class Animator;
}

namespace Game::Gameplay {

// Each change of MoveSpeed drives the animator's "IsMoving" (speed above 0) and "MoveSpeed".
class MovementAnimationBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                         public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<MovementAnimationBehaviour>) {}

private:
    void OnMoveSpeedChanged(float speed);

    // Weak, so this behaviour does not prolong the animator's life; the handler locks it on each
    // change and skips the change when it is gone.
    std::weak_ptr<Engine::Animation::Animator> _animator;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _moveSpeed;
};

} // namespace Game::Gameplay
