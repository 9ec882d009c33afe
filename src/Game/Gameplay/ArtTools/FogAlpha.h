#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/SpriteRenderer.h"

// A fog sprite that clears as the camera comes within a distance of it (in depth, or in height).
class FogAlpha : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<FogAlpha> type);

protected:
    void Start() override;
    void Update() override;

private:
    std::weak_ptr<Engine::Transform> _customCameraTransform;
    bool _customCamera = false;
    std::weak_ptr<Engine::Transform> _fogTransformOffset;
    std::weak_ptr<Engine::Rendering::SpriteRenderer> _fog_Sprite;
    float _startAlphaDensity = 2.0f;
    bool _checkY = false;
    Engine::Color _baseColor = Engine::Color::White();
    Engine::Color _clearColor = Engine::Color::Clear();
    std::weak_ptr<Engine::Transform> _cameraTransform;
};
