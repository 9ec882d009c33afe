#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"

// Keeps a background at the main camera's position (the camera taken at start).
class BackgroundToCamera : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<BackgroundToCamera>) {}

protected:
    void Start() override;
    void Update() override;

private:
    std::weak_ptr<Engine::Transform> _cameraTransform;
};
