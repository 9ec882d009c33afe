/*
 * Rebuilds the probe network in two steps that share state in RenderingSystem: a request only sets
 * a flag, and CompletePending later gathers the listed groups into one position list. It reads
 * groups and transforms as they stand at completion, not at the request.
 */
#include "Engine/Rendering/LightProbes.h"

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/LightProbeGroup.h"
#include "Engine/Rendering/RenderingSystem.h"

namespace Engine::Rendering {

void LightProbes::TetrahedralizeAsync() { RenderingSystem::Instance().probesPending = true; }
bool LightProbes::IsTetrahedralizing() { return RenderingSystem::Instance().probesPending; }
int LightProbes::Count() { return static_cast<int>(RenderingSystem::Instance().probePositions.size()); }
std::vector<Engine::Vector3> LightProbes::Positions() { return RenderingSystem::Instance().probePositions; }
Engine::Signal<>& LightProbes::OnTetrahedralizationCompleted() { return RenderingSystem::Instance().probesCompleted; }

void LightProbes::CompletePending()
{
    RenderingSystem& system = RenderingSystem::Instance();
    if (!system.probesPending) return;
    // Cleared before the signal is raised, so a listener that requests another rebuild sets the
    // flag anew and that request is kept for the next call.
    system.probesPending = false;
    system.probePositions.clear();
    for (LightProbeGroup* group : system.probeGroups) {
        auto transform = group->Transform();
        for (const Engine::Vector3& local : group->ProbePositions())
            system.probePositions.push_back(transform ? transform->TransformPoint(local) : local);
    }
    system.probesCompleted.Invoke();
}

void LightProbeGroup::OnEnable() { RenderingSystem::Instance().probeGroups.push_back(this); }

void LightProbeGroup::OnDisable()
{
    auto& groups = RenderingSystem::Instance().probeGroups;
    // Removing this way keeps the remaining groups in enabling order, which fixes the order of the
    // probes.
    groups.erase(std::remove(groups.begin(), groups.end(), this), groups.end());
}

static const Engine::TypeRegistration<LightProbeGroup> s_groupType{"Engine::Rendering::LightProbeGroup"};

} // namespace Engine::Rendering
