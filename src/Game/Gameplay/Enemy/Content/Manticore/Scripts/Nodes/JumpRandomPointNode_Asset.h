#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a JumpRandomPointNode over the first BossPointsService of the loaded scenes, so the arena
// must exist before the tree is built. Data: "name", "jumpDuration" (1.5), "jumpHeight" (3),
// "jumpTransition" (0.5).
class JumpRandomPointNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<JumpRandomPointNode_Asset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>()
            .Field("jumpDuration", &JumpRandomPointNode_Asset::_jumpDuration)
            .Field("jumpHeight", &JumpRandomPointNode_Asset::_jumpHeight)
            .Field("jumpTransition", &JumpRandomPointNode_Asset::_jumpTransition);
    }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    float _jumpDuration = 1.5f;
    float _jumpHeight = 3.0f;
    float _jumpTransition = 0.5f;
};

} // namespace Game::Gameplay
