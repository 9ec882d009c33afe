#pragma once

#include <string>

#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/ArenaJumpNode.h"

namespace Game::Gameplay {

// The arena jump to the arena's centre; logs "Jump to center" when the wind-up ends.
class JumpToCenterNode final : public ArenaJumpNode {
public:
    JumpToCenterNode(std::string name, Engine::Vector3 centerPosition, float jumpHeight, float jumpDuration, float jumpTransition)
        : ArenaJumpNode(std::move(name), jumpHeight, jumpDuration, jumpTransition), _centerPosition(centerPosition) {}

protected:
    bool FindDestination(Engine::Vector3& destination) const override {
        destination = _centerPosition;
        return true;
    }
    void OnJumpStarted() const override;

private:
    Engine::Vector3 _centerPosition;
};

} // namespace Game::Gameplay
