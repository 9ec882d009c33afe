#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine::Nav {
class NavMeshAgent;
}

namespace Game::Gameplay {

// Writes the agent's speed into MoveSpeed every update; when the target is cleared the agent is
// sent to where the enemy stands, so it stops there.
class MovementAgentBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                     public virtual Corvel::Entities::IEntityUpdate,
                                     public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<MovementAgentBehaviour>) {}

private:
    using EntityPtr = std::shared_ptr<Corvel::Entities::IEntity>;

    void OnTargetChanged(EntityPtr target);

    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Engine::Nav::NavMeshAgent> _agent;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _moveSpeed;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<EntityPtr>> _target;
};

} // namespace Game::Gameplay
