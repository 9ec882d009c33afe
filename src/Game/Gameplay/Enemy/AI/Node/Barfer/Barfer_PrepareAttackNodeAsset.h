/*
 * Adds no data fields of its own: registration only links the base asset type, and the node's name
 * reaches Create as an argument.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a Barfer_PrepareAttackNode. Data: "name".
class Barfer_PrepareAttackNodeAsset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<Barfer_PrepareAttackNodeAsset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>();
    }

protected:
    NodePtr Create(const std::string& name) const override;
};

} // namespace Game::Gameplay
