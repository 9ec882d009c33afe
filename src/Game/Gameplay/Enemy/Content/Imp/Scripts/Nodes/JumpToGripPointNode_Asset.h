/*
 * Exposes the two timings of the grip jump to data, on top of what the base asset registers.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a JumpToGripPointNode. Data: "name", "jumpDelay" (0.5), "transitionTime" (0.3).
class JumpToGripPointNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<JumpToGripPointNode_Asset> type) { type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>().Field("jumpDelay", &JumpToGripPointNode_Asset::_jumpDelay).Field("transitionTime", &JumpToGripPointNode_Asset::_transitionTime); }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    float _jumpDelay = 0.5f;
    // Counted back from the landing, not from the start: a jump lasting 1.0 takes hold at 0.7.
    float _transitionTime = 0.3f;
};

} // namespace Game::Gameplay
