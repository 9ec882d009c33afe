#pragma once

#include <memory>

#include "Engine/Core/Subscription.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Engine::Nav {
class NavMeshAgent;
}

namespace Game::Gameplay {

// Switches the navigation agent off while the entity is dead and on again when it revives.
class DeadAgentBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<DeadAgentBehaviour>) {}

private:
    void OnDeadChanged(bool isDead);

    std::weak_ptr<Engine::Nav::NavMeshAgent> _agent;
    Engine::Subscription _onDeadChanged;
};

} // namespace Game::Gameplay
