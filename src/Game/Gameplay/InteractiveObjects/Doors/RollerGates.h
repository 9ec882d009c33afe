/*
 * Adds to the shared gate movement one moving transform and a list of segments, with the two
 * heights that limit them. GatesBase drives it through BeginMove and ApplyMove, so the timing,
 * sounds and obstacle stay in the base.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/InteractiveObjects/Doors/GatesBase.h"

// Gates that roll up, hiding the segments that pass above the gate's own height plus a margin.
class RollerGates : public GatesBase {
public:
    void SetGates(const std::shared_ptr<Engine::Transform>& gates, float maxOpenHeight) {
        _gates = gates;
        _maxOpenHeight = maxOpenHeight;
    }
    void SetSegments(std::vector<std::weak_ptr<Engine::Transform>> segments, float hideSegmentsHeight) {
        _segments = std::move(segments);
        _hideSegmentsHeight = hideSegmentsHeight;
    }

    static void Register(Engine::TypeBuilder<RollerGates> type);

protected:
    void BeginMove(bool open) override;
    void ApplyMove(float s) override;

private:
    std::weak_ptr<Engine::Transform> _gates;
    float _maxOpenHeight = 0.0f;
    float _hideSegmentsHeight = 0.0f;
    std::vector<std::weak_ptr<Engine::Transform>> _segments;
    // Both ends stay at zero until a movement begins, so BeginMove has to come before the first
    // ApplyMove.
    Engine::Vector3 _start{};
    Engine::Vector3 _target{};
};
