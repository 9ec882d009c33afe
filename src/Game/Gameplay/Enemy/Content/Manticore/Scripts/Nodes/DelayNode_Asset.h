/*
 * Carries a waiting time from tree data to a node: Register binds the field on top of the base
 * asset's own, and Create passes it with the name to a new DelayNode.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a DelayNode. Data: "name", "delay" (0).
class DelayNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<DelayNode_Asset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>().Field("delay", &DelayNode_Asset::_delay);
    }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    float _delay = 0.0f;
};

} // namespace Game::Gameplay
