/*
 * Carries the scream node's settings from data to the behaviour tree, which gets its node through
 * Create.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a HighOrLowerScreamNode. Data: "name", "isHigh", "animationsCount".
class HighOrLowerScreamNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    // The Base call adds the parent asset's fields to the two declared here.
    static void Register(Engine::TypeBuilder<HighOrLowerScreamNode_Asset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>()
            .Field("isHigh", &HighOrLowerScreamNode_Asset::_isHigh)
            .Field("animationsCount", &HighOrLowerScreamNode_Asset::_animationsCount);
    }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    bool _isHigh = false;
    // Becomes the upper argument of the node's random index draw.
    int _animationsCount = 0;
};

} // namespace Game::Gameplay
