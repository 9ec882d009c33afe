#pragma once

#include <memory>

#include "Engine/Rendering/CameraLens.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/RenderTexture.h"

namespace Engine::Rendering {

// A perspective camera looking along its transform's forward (+z), up along its up. Its image is
// its target texture's size, else the screen's.
class Camera : public CameraLens {
public:
    // The first enabled camera, in order of enabling, on an active object tagged "MainCamera";
    // null when there is none.
    static std::shared_ptr<Camera> Main();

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
    Engine::Color _backgroundColor{0.192156866f, 0.301960796f, 0.474509805f, 0.0f};
    std::shared_ptr<RenderTexture> _targetTexture;
    int _renderCount = 0;
};

} // namespace Engine::Rendering
