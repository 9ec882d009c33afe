/*
 * Carries the longest time a throwing run may last from tree data to a node: Register binds the
 * field, and Create passes it on.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/ThrowBallNode.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a ThrowBallNode. Data: "name", "timeOut" (15).
class ThrowBallNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<ThrowBallNode_Asset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>().Field("timeOut", &ThrowBallNode_Asset::_timeOut);
    }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    // Shares the node's constant, so data without this key and a node built in code time out
    // alike.
    float _timeOut = ThrowBallNode::DEFAULT_TIME_OUT;
};

} // namespace Game::Gameplay
