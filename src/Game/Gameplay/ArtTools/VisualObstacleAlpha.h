#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Renderer.h"

// A wall that turns see-through while the camera (or the hero) is in its zone behind it. Does
// nothing while debugOff is set, as it is by default.
class VisualObstacleAlpha : public Engine::Component {
public:
    float CurrentAlpha() const noexcept { return _currentAlpha; }

    static void Register(Engine::TypeBuilder<VisualObstacleAlpha> type);

protected:
    void Start() override;
    void Update() override;

private:
    bool InZone();
    void SetAlpha(float alpha);

    float _offsetZ_FullAlpha = -0.5f;
    float _offsetZ_StartAlpha = -1.0f;
    Engine::Vector2 _zoneSize{4.0f, 2.0f};
    Engine::Vector2 _zoneOffset = Engine::Vector2::Zero();
    bool _checkHeroInZone = false;
    std::vector<std::weak_ptr<Engine::Rendering::Renderer>> _wallObjects;
    std::weak_ptr<Engine::Transform> _cameraTransform;
    std::weak_ptr<Engine::Transform> _playerTransform;
    float _semiTransparentAlpha = 0.4f;
    float _currentAlpha = 1.0f;
    float _alphaSpeed = 1.2f;
    bool _debugOff = true;
};
