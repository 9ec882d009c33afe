#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/QualityLevel.h"
#include "Engine/Rendering/RefreshRate.h"

namespace Engine::Rendering {

class Camera;
class VirtualCamera;
class RenderTexture;
class LightProbeGroup;

// The runtime service behind the rendering statics (screen, quality levels, cameras, light
// probes): one per runtime, so Runtime::Reset gives fresh settings. At the end of each frame
// (FrameHooks::OnRender) the main camera takes the live virtual camera's pose and lens, and a
// light-probe recompute asked for during the frame completes.
class RenderingSystem {
public:
    RenderingSystem();

    static RenderingSystem& Instance();

    int width;
    int height;
    RefreshRate refreshRate;
    std::vector<QualityLevel> qualityLevels;
    int qualityLevel = 0;
    bool expensiveChangesApplied = true;
    std::shared_ptr<RenderTexture> activeTexture;

    // Enabled cameras and shots, in order of enabling.
    std::vector<Camera*> cameras;
    std::vector<VirtualCamera*> virtualCameras;

    // Light probes: enabled groups, the network last built and a pending rebuild.
    std::vector<LightProbeGroup*> probeGroups;
    std::vector<Engine::Vector3> probePositions;
    bool probesPending = false;
    Engine::Signal<> probesCompleted;

private:
    void Render();
};

} // namespace Engine::Rendering
