/*
 * Adds no data field of its own: Register only names the base asset, whose registration supplies
 * the data, and Create turns the given name into a node.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a TimeAgentRangeAttackNode. Data: "name".
class TimeAgentRangeAttackNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<TimeAgentRangeAttackNode_Asset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>();
    }

protected:
    NodePtr Create(const std::string& name) const override;
};

} // namespace Game::Gameplay
