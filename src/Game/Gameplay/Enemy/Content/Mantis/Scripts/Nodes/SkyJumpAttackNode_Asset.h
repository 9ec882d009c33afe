/*
 * Data side of the rise node: Register binds the delay to its key, and Create takes the node's
 * name as an argument.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/SkyJumpAttackNode.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a SkyJumpAttackNode. Data: "name", "jumpDelay" (0.5).
class SkyJumpAttackNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<SkyJumpAttackNode_Asset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>().Field("jumpDelay", &SkyJumpAttackNode_Asset::_jumpDelay);
    }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    // Initialised from the node's own constant, so the asset and a node built directly in code
    // start with the same delay.
    float _jumpDelay = SkyJumpAttackNode::DEFAULT_JUMP_DELAY;
};

} // namespace Game::Gameplay
