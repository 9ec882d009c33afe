#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

class AgentLinkMover;

namespace Game::Gameplay {

// Raises IsJumping while the link mover carries the agent across an off-mesh link.
class IsJumpingAgentOffLinkBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<IsJumpingAgentOffLinkBehaviour>) {}

private:
    std::shared_ptr<AgentLinkMover> _agentLinkMover;
};

} // namespace Game::Gameplay
