#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

class AnimatorDispatcher;
class DamageData;

// The bite: the tree's melee request starts the attack animation and timer when the enemy may
// attack; the animation event "attack" deals CoreAPI.Damage to a target within reach; the timer's
// end restarts the cooldown.
class EnemyAttackBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                   public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<EnemyAttackBehaviour>) {}

private:
    void OnAttackRequested();
    void OnAttackEvent();
    void OnAttackTimerCompleted();

    Corvel::Entities::IEntity* _entity = nullptr;
    std::weak_ptr<AnimatorDispatcher> _animatorDispatcher;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _fastAttackSpeed;
    std::shared_ptr<DamageData> _damage; // the last bite's record, made at init and reused once it is over
};

} // namespace Game::Gameplay
