#pragma once

#include <memory>
#include <string>

#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/BossPointsService.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/ArenaJumpNode.h"

namespace Game::Gameplay {

// The arena jump to a point of the arena: the trigger area the player stands in when the jump
// starts, else a random jump point. Logs "Sky jump attack node failure" when a value, the arena or
// its points are missing.
class JumpRandomPointNode final : public ArenaJumpNode {
public:
    JumpRandomPointNode(std::string name, std::weak_ptr<BossPointsService> pointsService, float jumpHeight, float jumpDuration,
                        float jumpTransition)
        : ArenaJumpNode(std::move(name), jumpHeight, jumpDuration, jumpTransition), _pointsService(std::move(pointsService)) {}

protected:
    bool FindDestination(Engine::Vector3& destination) const override;
    void OnFailure() const override;

private:
    std::weak_ptr<BossPointsService> _pointsService;
};

} // namespace Game::Gameplay
