/*
 * Projects world points to viewport and screen positions and keeps the list of enabled cameras in
 * RenderingSystem. OnEnable and OnDisable maintain that list, and Main searches it. Sizes come
 * from the target texture if there is one, otherwise from Screen.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/RenderingSystem.h"
#include "Engine/Rendering/Screen.h"

namespace Engine::Rendering {

// Among several tagged cameras the one enabled first wins; null when none is enabled.
std::shared_ptr<Camera> Camera::Main()
{
    for (Camera* camera : RenderingSystem::Instance().cameras) {
        auto object = camera->GameObject();
        if (object && object->CompareTag("MainCamera"))
            return std::static_pointer_cast<Camera>(camera->shared_from_this());
    }
    return nullptr;
}

int Camera::PixelWidth() const { return _targetTexture ? _targetTexture->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return _targetTexture ? _targetTexture->Height() : Screen::Height(); }
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

Engine::Vector3 Camera::WorldToViewportPoint(Engine::Vector3 position) const
{
    auto transform = Transform();
    Engine::Vector3 local = position;
    // Undoes the camera's position, then its rotation. Its scale plays no part.
    if (transform) local = Engine::Quaternion::Inverse(transform->Rotation()) * (position - transform->Position());
    // Half the view's height at depth 1. With a field of view of 90 and an aspect of 2 the halves
    // are 1 and 2, so the local point (2, 0, 4) lands at x 0.625, y 0.5.
    const float halfHeight = std::tan(FieldOfView() * 0.5f * 0.0174532924f);
    const float halfWidth = halfHeight * Aspect();
    // The division is by the depth: a point behind the camera comes out mirrored, as projections do.
    return {0.5f + 0.5f * local.x / (local.z * halfWidth), 0.5f + 0.5f * local.y / (local.z * halfHeight), local.z};
}

Engine::Vector3 Camera::WorldToScreenPoint(Engine::Vector3 position) const
{
    // Carries on that example: 0.625 on an 800 pixel wide target is 500. The depth passes through
    // unscaled.
    Engine::Vector3 v = WorldToViewportPoint(position);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

void Camera::Render()
{
    ++_renderCount;
    // Without a target texture only the count changes.
    if (_targetTexture) _targetTexture->Fill(_backgroundColor);
}

void Camera::OnEnable() { RenderingSystem::Instance().cameras.push_back(this); }

void Camera::OnDisable()
{
    auto& cameras = RenderingSystem::Instance().cameras;
    // The list holds raw pointers, so a camera must leave it before it is destroyed or Main would
    // follow a dangling one.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void Camera::Register(Engine::TypeBuilder<Camera> type)
{
    type.Base<CameraLens>().Field("backgroundColor", &Camera::_backgroundColor);
}

static const Engine::TypeRegistration<Camera> s_cameraType{"Engine::Rendering::Camera"};

} // namespace Engine::Rendering
