#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"

// Stretches the wires of a power-line tower to the matching wire positions of the next tower.
class PowerlineTowerWirePlacement : public Engine::Component {
public:
    std::vector<std::weak_ptr<Engine::Transform>> WirePositions;

    void PlaceWires();
    void SetNextTower(const std::shared_ptr<PowerlineTowerWirePlacement>& next) { _nextTower = next; }

    static void Register(Engine::TypeBuilder<PowerlineTowerWirePlacement> type);

private:
    std::weak_ptr<PowerlineTowerWirePlacement> _nextTower;
    float _offsetX = 1.0f;
};
