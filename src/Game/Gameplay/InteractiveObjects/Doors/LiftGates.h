#pragma once

#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/InteractiveObjects/Doors/GatesBase.h"
#include "Game/Gameplay/InteractiveObjects/Doors/LiftGates_MovingPart.h"

// Gates whose parts slide and turn between their closed and open poses.
class LiftGates : public GatesBase {
public:
    // Every movement starts from the far pose, not from where a part happens to be.
    void SetStartPositions(bool open);

    bool IsOpen() const noexcept { return _open; }
    std::vector<LiftGates_MovingPart>& MovingParts() noexcept { return _movingParts; }
    std::vector<LiftGates_MovingPart>& RotationParts() noexcept { return _rotationParts; }

    static void Register(Engine::TypeBuilder<LiftGates> type);

protected:
    void BeginMove(bool open) override { SetStartPositions(open); }
    void ApplyMove(float s) override;
    void EndMove(bool open) override { _open = open; }

private:
    bool _open = false;
    std::vector<LiftGates_MovingPart> _movingParts;
    std::vector<LiftGates_MovingPart> _rotationParts;
};
