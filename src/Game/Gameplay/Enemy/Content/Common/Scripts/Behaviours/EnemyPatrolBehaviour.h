/*
 * Declares the patrol part of an enemy: a callback for the patrolling flag, a per-update hook, and
 * the references and speeds they share.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Engine {
// A forward declaration is enough, since the class holds only a weak_ptr to it and the header need
// not pull in the full type.
class Transform;
}
namespace Engine::Nav {
class NavMeshAgent;
}

namespace Game::Gameplay {

// While patrolling the agent walks at walkSpeedMultiplier (0.75) of its speed at init and the
// enemy faces its destination. Data: "walkSpeedMultiplier".
class EnemyPatrolBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                   public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    static void Register(Engine::TypeBuilder<EnemyPatrolBehaviour> type) {
        type.Field("walkSpeedMultiplier", &EnemyPatrolBehaviour::_walkSpeedMultiplier);
    }

private:
    void OnPatrollingChanged(bool isPatrolling);

    // Created per instance, so the default of 0.75 holds unless the "walkSpeedMultiplier" field
    // supplies another variable.
    std::shared_ptr<Corvel::Elements::ReactiveFloat> _walkSpeedMultiplier =
        std::make_shared<Corvel::Elements::ReactiveFloat>(0.75f);
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isPatrolling;
    // Weak, like the agent below: the behaviour keeps neither alive and has to lock them before
    // each use.
    std::weak_ptr<Engine::Transform> _visual;
    std::weak_ptr<Engine::Nav::NavMeshAgent> _navMeshAgent;
    float _baseSpeed = 0.0f;
};

} // namespace Game::Gameplay
