/*
 * Hands a link mover to an entity at install time, so that IsJumpingAgentOffLinkBehaviour can find
 * it there when its Init runs.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Utils/NavMesh/AgentLinkMover.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// Adds the enemy's link mover as AIAPI.AgentLinkMover. Data: "agentLinkMover".
class AgentLinkMoverInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    AgentLinkMoverInstaller() = default;
    explicit AgentLinkMoverInstaller(std::shared_ptr<AgentLinkMover> agentLinkMover)
        : _agentLinkMover(std::move(agentLinkMover)) {}

    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<AgentLinkMoverInstaller> type) {
        type.Field("agentLinkMover", &AgentLinkMoverInstaller::_agentLinkMover);
    }

private:
    // Comes from the constructor or from the data field; while it is null, Install adds nothing to
    // the entity.
    std::shared_ptr<AgentLinkMover> _agentLinkMover;
};

} // namespace Game::Gameplay
