/*
 * Publishes the motion of a nav-mesh agent as entity variables, which facing and animation code
 * read without needing the agent itself. Init looks up the agent and both variables once, and
 * OnUpdate then pushes new values through those pointers, so Init has to run first.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Engine::Nav {
class NavMeshAgent;
}

namespace Game::Gameplay {

// Every update copies the agent's velocity into LateralVelocity and its length into MoveSpeed.
class AgentLateralVelocityBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                            public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    static void Register(Engine::TypeBuilder<AgentLateralVelocityBehaviour>) {}

private:
    // This pointer and the two below may be null after Init; OnUpdate checks each one before using
    // it.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _lateralVelocity;
    std::shared_ptr<Engine::Nav::NavMeshAgent> _agent;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _moveSpeed;
};

} // namespace Game::Gameplay
