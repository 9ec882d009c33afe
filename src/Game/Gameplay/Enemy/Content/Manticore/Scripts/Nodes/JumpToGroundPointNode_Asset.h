/*
 * Carries the shape of the drop from a grip point from tree data to a node. Register binds both
 * numbers, and Create passes them to the node's constructor.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/JumpToGroundPointNode.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a JumpToGroundPointNode. Data: "name", "jumpHeight" (3), "jumpDuration" (2).
class JumpToGroundPointNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<JumpToGroundPointNode_Asset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>()
            .Field("jumpHeight", &JumpToGroundPointNode_Asset::_jumpHeight)
            .Field("jumpDuration", &JumpToGroundPointNode_Asset::_jumpDuration);
    }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    // Both defaults are the node's own constants, so a node built in code and one built from data
    // without these keys jump alike.
    float _jumpHeight = JumpToGroundPointNode::DEFAULT_JUMP_HEIGHT;
    float _jumpDuration = JumpToGroundPointNode::DEFAULT_JUMP_DURATION;
};

} // namespace Game::Gameplay
