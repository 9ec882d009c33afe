#pragma once

#include <memory>

#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Engine::Nav {
class NavMeshAgent;
}

namespace Game::Enemy {

// A debugging hook on the agent's remaining distance: it takes the agent and does nothing else.
class DEBUG_RemianingDistance final : public virtual Corvel::Entities::IEntityInit,
                                      public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity&, float) override {}

private:
    float _remainingDistance = 0.0f;
    std::weak_ptr<Engine::Nav::NavMeshAgent> _agent;
};

} // namespace Game::Enemy
