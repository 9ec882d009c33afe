#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine::Rendering {

// Highlights its renderers with an outline while the component is enabled. Renderers are held
// weakly: one destroyed with its object simply stops being outlined.
class Outline : public Engine::Component {
public:
    // Adds each renderer once; null ones are skipped.
    void AddRenderers(const std::vector<std::shared_ptr<Renderer>>& renderers);
    void AddRenderer(const std::shared_ptr<Renderer>& renderer);
    void RemoveRenderer(const std::shared_ptr<Renderer>& renderer);
    void ClearRenderers() noexcept { _renderers.clear(); }
    // The live renderers, in the order they were added.
    std::vector<std::shared_ptr<Renderer>> Renderers() const;
    // Calls `visit(renderer)` for each live renderer in that order, without gathering them.
    template <class F>
    void ForEachRenderer(F&& visit) const {
        for (const auto& weak : _renderers)
            if (const auto renderer = weak.lock()) visit(*renderer);
    }

    Engine::Color Color() const noexcept { return _color; }
    void SetColor(Engine::Color color) noexcept { _color = color; }
    float Width() const noexcept { return _width; }
    void SetWidth(float width) noexcept { _width = width; }

    static void Register(Engine::TypeBuilder<Outline> type);

private:
    std::vector<std::weak_ptr<Renderer>> _renderers;
    Engine::Color _color = Engine::Color::White();
    float _width = 1.0f;
};

} // namespace Engine::Rendering
