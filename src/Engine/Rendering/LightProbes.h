#pragma once

#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Math/Vector3.h"

namespace Engine::Rendering {

// The scene's baked light-probe network. Scenes loaded additively bring their probe groups;
// TetrahedralizeAsync asks for the network to be rebuilt from every enabled group on an active
// object. The rebuild completes at the end of the frame (requests of one frame make one rebuild),
// then OnTetrahedralizationCompleted is raised; until then Positions() is the previous network.
class LightProbes {
public:
    static void TetrahedralizeAsync();
    static bool IsTetrahedralizing();
    static int Count();
    // World positions of the probes, group by group in the order the groups were enabled.
    static std::vector<Engine::Vector3> Positions();
    static Engine::Signal<>& OnTetrahedralizationCompleted();
    // The frame's end step (RenderingSystem).
    static void CompletePending();
};

} // namespace Engine::Rendering
