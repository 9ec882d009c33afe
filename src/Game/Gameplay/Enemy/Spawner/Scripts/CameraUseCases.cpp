/*
 * Projects world points through the given camera and compares x and y with the edges of the view,
 * in viewport units or in screen pixels.
 */
#include "Game/Gameplay/Enemy/Spawner/Scripts/CameraUseCases.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"

namespace Game::Gameplay {

bool CameraUseCases::IsPointInCameraView(const Engine::Rendering::Camera& camera, Engine::Vector3 point) {
    const Engine::Vector3 v = camera.WorldToViewportPoint(point);
    return v.x > 0.0f && v.x <= 1.0f && v.y > 0.0f && v.y <= 1.0f;
}

bool CameraUseCases::IsSquareInCameraView(const Engine::Rendering::Camera& camera, Engine::Vector3 point, float size) {
    const float half = size / 2.0f;
    // Opposite corners: point (10, 4) with size 2 gives (9, 3) and (11, 5).
    const Engine::Vector3 a = camera.WorldToViewportPoint({point.x - half, point.y - half, point.z});
    const Engine::Vector3 b = camera.WorldToViewportPoint({point.x - half + size, point.y - half + size, point.z});
    // Rejects only squares wholly past one edge, so corners projected to (-0.5, -0.5) and (1.5,
    // 1.5) still count as in view.
    if (a.x > 1.0f || a.y > 1.0f) return false;
    return b.x >= 0.0f && b.y >= 0.0f;
}

bool CameraUseCases::IsPointInCameraViewScreen(const Engine::Rendering::Camera& camera, Engine::Vector3 point) {
    const Engine::Vector3 s = camera.WorldToScreenPoint(point);
    return s.x > 0.0f && s.x <= static_cast<float>(Engine::Rendering::Screen::Width()) && s.y > 0.0f &&
           s.y <= static_cast<float>(Engine::Rendering::Screen::Height());
}

} // namespace Game::Gameplay
