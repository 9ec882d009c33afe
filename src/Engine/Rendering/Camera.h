#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/RenderTexture.h"

namespace Engine::Rendering {

// A perspective camera looking along its transform's forward (+z), up along its up. Its image is
// its target texture's size, else the screen's.
class Camera : public Engine::Component {
public:
    // The first enabled camera, in order of enabling, on an active object tagged "MainCamera";
    // null when there is none.
    static std::shared_ptr<Camera> Main();

    float FieldOfView() const noexcept { return _fieldOfView; } // vertical, degrees
    void SetFieldOfView(float degrees) noexcept { _fieldOfView = degrees; }
    float NearClipPlane() const noexcept { return _nearClipPlane; }
    void SetNearClipPlane(float distance) noexcept { _nearClipPlane = distance; }
    float FarClipPlane() const noexcept { return _farClipPlane; }
    void SetFarClipPlane(float distance) noexcept { _farClipPlane = distance; }
    Engine::Color BackgroundColor() const noexcept { return _backgroundColor; }
    void SetBackgroundColor(Engine::Color color) noexcept { _backgroundColor = color; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const noexcept { return _targetTexture; }
    // Null renders to the screen again.
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) noexcept { _targetTexture = std::move(texture); }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // A world point in the camera's view: x and y from 0 to 1 across it (0, 0 bottom left), z the
    // distance in front of the camera along its forward.
    Engine::Vector3 WorldToViewportPoint(Engine::Vector3 position) const;
    // The same in pixels of the camera's image.
    Engine::Vector3 WorldToScreenPoint(Engine::Vector3 position) const;

    // Renders once into the target texture (headless: its background colour); renders to the
    // screen draw nothing headless.
    void Render();
    int RenderCount() const noexcept { return _renderCount; }

    static void Register(Engine::TypeBuilder<Camera> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    Engine::Color _backgroundColor{0.192156866f, 0.301960796f, 0.474509805f, 0.0f};
    std::shared_ptr<RenderTexture> _targetTexture;
    int _renderCount = 0;
};

} // namespace Engine::Rendering
