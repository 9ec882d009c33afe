#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemySightReads.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityFixedUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Engine::Animation {
class Animator;
}
namespace Engine::Nav {
class NavMeshAgent;
}

namespace Game::Gameplay {

class AnimatorDispatcher;

// Follow and bite: a new target starts the wind-up, the animation event "attackPrepared" starts
// the following, and each physics step looks for a target and walks to it until within reach.
class EnemyBehaviour final : public virtual Corvel::Entities::IEntityInit,
                             public virtual Corvel::Entities::IEntityFixedUpdate {
public:
    static constexpr float MOVING_ATTACK_SQR_SPEED = 2.0f;

    void Init(Corvel::Entities::IEntity& entity) override;
    void OnFixedUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    static void Register(Engine::TypeBuilder<EnemyBehaviour>) {}

private:
    void OnTargetChanged(std::shared_ptr<Corvel::Entities::IEntity> target);
    void OnPreparingChanged(bool isPreparing);
    void OnAttackPrepared();

    Corvel::Entities::IEntity* _entity = nullptr;
    std::weak_ptr<AnimatorDispatcher> _animatorDispatcher;
    std::weak_ptr<Engine::Animation::Animator> _animator;
    std::weak_ptr<Engine::Nav::NavMeshAgent> _agent;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> _target;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isFollowing;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isPreparingAttack;
    EnemySightReads _sight;
};

} // namespace Game::Gameplay
