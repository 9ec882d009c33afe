/*
 * Cameras add themselves to the rendering system's list when enabled and leave it when disabled,
 * so the list runs in enable order. The live shot is found by scanning that list at every call;
 * nothing is cached.
 */
#include "Engine/Rendering/VirtualCamera.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/RenderingSystem.h"

namespace Engine::Rendering {

std::shared_ptr<VirtualCamera> VirtualCamera::Live()
{
    VirtualCamera* live = nullptr;
    // With >= a later entry replaces an equal one: priorities 10, 20, 20 give the third.
    for (VirtualCamera* shot : RenderingSystem::Instance().virtualCameras)
        if (!live || shot->_priority >= live->_priority) live = shot;
    return live ? std::static_pointer_cast<VirtualCamera>(live->shared_from_this()) : nullptr;
}

void VirtualCamera::OnEnable() { RenderingSystem::Instance().virtualCameras.push_back(this); }

void VirtualCamera::OnDisable()
{
    auto& shots = RenderingSystem::Instance().virtualCameras;
    // The list holds raw pointers, so a camera must leave it before it is destroyed.
    shots.erase(std::remove(shots.begin(), shots.end(), this), shots.end());
}

void VirtualCamera::Register(Engine::TypeBuilder<VirtualCamera> type)
{
    type.Base<CameraLens>()
        .Field("priority", &VirtualCamera::_priority)
        .Field("ignoreTimeScale", &VirtualCamera::_ignoreTimeScale);
}

static const Engine::TypeRegistration<CameraNoise> s_noiseType{"Engine::Rendering::CameraNoise"};
static const Engine::TypeRegistration<VirtualCamera> s_shotType{"Engine::Rendering::VirtualCamera"};

} // namespace Engine::Rendering
