#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine::Rendering {
class Camera;
}

namespace Game::Gameplay {

// View tests of the placers and spawners.
class CameraUseCases final {
public:
    CameraUseCases() = delete;

    // The viewport point lies in (0, 1] on both axes.
    static bool IsPointInCameraView(const Engine::Rendering::Camera& camera, Engine::Vector3 point);
    // The square of side `size` around the point in the x-y plane overlaps the view.
    static bool IsSquareInCameraView(const Engine::Rendering::Camera& camera, Engine::Vector3 point, float size);
    // The screen point lies in (0, width] x (0, height].
    static bool IsPointInCameraViewScreen(const Engine::Rendering::Camera& camera, Engine::Vector3 point);
};

} // namespace Game::Gameplay
