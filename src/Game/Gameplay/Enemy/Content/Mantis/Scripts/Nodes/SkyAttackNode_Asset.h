/*
 * Data side of the dive node: the loader fills the one tunable bound in Register, and Create
 * builds the node from it, with the name handed in as an argument.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/SkyAttackNode.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a SkyAttackNode. Data: "name", "attackAnimationDuration" (0.12).
class SkyAttackNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<SkyAttackNode_Asset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>().Field("attackAnimationDuration",
                                                                       &SkyAttackNode_Asset::_attackAnimationDuration);
    }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    // Starts from the constant that is also the node's constructor default, so a change there
    // reaches both.
    float _attackAnimationDuration = SkyAttackNode::DEFAULT_ATTACK_ANIMATION_DURATION;
};

} // namespace Game::Gameplay
