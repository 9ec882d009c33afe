/*
 * Sets up the runtime's default rendering state and does its end-of-frame work. The constructor
 * subscribes Render to the frame hook, and Render first poses the main camera, then finishes the
 * light probes.
 */
#include "Engine/Rendering/RenderingSystem.h"

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LightProbes.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/VirtualCamera.h"

namespace Engine::Rendering {

RenderingSystem::RenderingSystem() : width(Screen::DEFAULT_WIDTH), height(Screen::DEFAULT_HEIGHT)
{
    for (const char* name : {"Low", "Medium", "High"})
        qualityLevels.push_back({name, std::make_shared<RenderPipelineAsset>(name, true, 1.0f)});
    // Index of "High", the last of the three levels just added.
    qualityLevel = 2;
    cameras.reserve(8);
    virtualCameras.reserve(16);
    // The delegate is bound to this very object, so it must stay at the same address while
    // subscribed.
    Engine::Runtime::Hooks().OnRender.Subscribe(Engine::Action<>::Bind<&RenderingSystem::Render>(this));
}

RenderingSystem& RenderingSystem::Instance() { return *Engine::Runtime::GetService<RenderingSystem>(); }

void RenderingSystem::Render()
{
    std::shared_ptr<VirtualCamera> live = VirtualCamera::Live();
    // The main camera is looked up only when a virtual camera is live; without either, the pose
    // and lens stay untouched.
    std::shared_ptr<Camera> main = live ? Camera::Main() : nullptr;
    if (live && main) {
        auto from = live->Transform();
        auto to = main->Transform();
        to->SetPosition(from->Position());
        to->SetRotation(from->Rotation());
        main->CopyLens(*live);
    }
    // Outside the camera branch, so a pending recompute does not depend on there being a camera.
    LightProbes::CompletePending();
}

} // namespace Engine::Rendering
