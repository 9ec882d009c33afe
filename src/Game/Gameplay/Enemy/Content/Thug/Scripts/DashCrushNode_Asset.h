/*
 * Carries a crush time from data into each new DashCrushNode, which keeps its own timer.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a DashCrushNode. Data: "name", "duration" (0.5).
class DashCrushNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<DashCrushNode_Asset> type) { type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>().Field("duration", &DashCrushNode_Asset::_duration); }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    // Seconds; stays 0.5 unless data sets "duration", and Create hands it to the node's
    // constructor.
    float _duration = 0.5f;
};

} // namespace Game::Gameplay
