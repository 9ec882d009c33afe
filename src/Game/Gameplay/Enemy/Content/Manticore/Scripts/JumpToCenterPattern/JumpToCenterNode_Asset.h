#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a JumpToCenterNode to the centre point of the first BossPointsService of the loaded
// scenes (the origin without one). Data: "name", "jumpHeight" (0), "jumpDuration" (0),
// "jumpTransition" (0.5).
class JumpToCenterNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<JumpToCenterNode_Asset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>()
            .Field("jumpHeight", &JumpToCenterNode_Asset::_jumpHeight)
            .Field("jumpDuration", &JumpToCenterNode_Asset::_jumpDuration)
            .Field("jumpTransition", &JumpToCenterNode_Asset::_jumpTransition);
    }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    float _jumpHeight = 0.0f;
    float _jumpDuration = 0.0f;
    float _jumpTransition = 0.5f;
};

} // namespace Game::Gameplay
