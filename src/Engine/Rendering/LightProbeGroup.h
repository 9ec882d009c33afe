/*
 * Stores probe positions in object space and joins a shared list of groups while enabled. Setting
 * new positions requests no rebuild, so they reach the built network only when one is next asked
 * for and completed.
 */
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Vector3.h"

namespace Engine::Rendering {

// A set of baked light probes, at positions local to its object.
class LightProbeGroup : public Engine::Component {
public:
    const std::vector<Engine::Vector3>& ProbePositions() const noexcept { return _probePositions; }
    void SetProbePositions(std::vector<Engine::Vector3> positions) { _probePositions = std::move(positions); }

    static void Register(Engine::TypeBuilder<LightProbeGroup> type) {
        type.Field("probePositions", &LightProbeGroup::_probePositions);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Vector3> _probePositions;
};

} // namespace Engine::Rendering
