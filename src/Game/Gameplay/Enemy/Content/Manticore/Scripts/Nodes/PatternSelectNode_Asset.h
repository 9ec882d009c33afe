/*
 * Lets tree data place the pattern draw. It registers nothing beyond the base asset's fields, so
 * Create has only the name to hand on.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a PatternSelectNode. Data: "name".
class PatternSelectNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<PatternSelectNode_Asset> type) { type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>(); }

protected:
    NodePtr Create(const std::string& name) const override;
};

} // namespace Game::Gameplay
