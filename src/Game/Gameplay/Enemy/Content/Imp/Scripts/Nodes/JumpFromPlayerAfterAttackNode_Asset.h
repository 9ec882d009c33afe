/*
 * Describes to the type system how the jump delay is read from data, on top of what the base asset
 * registers.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a JumpFromPlayerAfterAttackNode. Data: "name", "jumpDelay" (0.5).
class JumpFromPlayerAfterAttackNode_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<JumpFromPlayerAfterAttackNode_Asset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>().Field("jumpDelay", &JumpFromPlayerAfterAttackNode_Asset::_jumpDelay);
    }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    // The value in place before data is read, so the delay is never uninitialised.
    float _jumpDelay = 0.5f;
};

} // namespace Game::Gameplay
