#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"

// The follow camera of the gameplay scene.
class SmoothCameraController : public Engine::Component {
public:
    // Places the camera at the point at once, without smoothing.
    virtual void TeleportCamera(Engine::Vector3 position) { Transform()->SetPosition(position); }
};
