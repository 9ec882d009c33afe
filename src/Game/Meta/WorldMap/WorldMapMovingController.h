/*
 * Keeps the limits and the gesture state for a camera that is moved and zoomed by touch through
 * two separate transforms. Wire supplies the transforms and the limits, and Update runs the
 * gestures.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector2.h"

namespace Game::Meta {

// Pans the map camera with one touch and zooms it with two, within the configured bounds.
class WorldMapMovingController : public Engine::Component {
public:
    struct Settings {
        float MoveSpeed = 0.01f;
        // Zoom values are negative and MinZoom is the larger number: the range runs from -40 to
        // -10, so a numeric clamp needs MaxZoom as its lower bound.
        float MinZoom = -10.0f, MaxZoom = -40.0f;
        float MinX = -50.0f, MaxX = 50.0f, MinZ = -50.0f, MaxZ = 50.0f;
    };
    void Wire(const std::shared_ptr<Engine::Transform>& cameraPosition, const std::shared_ptr<Engine::Transform>& cameraZoom,
              const Settings& settings);

    static void Register(Engine::TypeBuilder<WorldMapMovingController> type);

protected:
    void Update() override;

private:
    std::weak_ptr<Engine::Transform> _cameraPosition;
    std::weak_ptr<Engine::Transform> _cameraZoom;
    // These defaults repeat those in Settings, so change both together.
    float _moveSpeed = 0.01f;
    float _minZoom = -10.0f;
    float _maxZoom = -40.0f;
    float _minX = -50.0f;
    float _maxX = 50.0f;
    float _minZ = -50.0f;
    float _maxZ = 50.0f;
    Engine::Vector2 _onTouchPosition = Engine::Vector2::Zero();
    // The zoom fields carry a gesture from one Update to the next.
    bool _isZooming = false;
    float _onZoomMagnitude = 0.0f;
    float _onZoomCameraPosition = 0.0f;
};

} // namespace Game::Meta
