#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Rendering {

// The render settings a quality level draws with. Only a scalable pipeline has a render scale (the
// fraction of the screen's resolution the 3D view is drawn at, 1 = full).
class RenderPipelineAsset : public virtual Engine::Object {
public:
    RenderPipelineAsset() = default;
    RenderPipelineAsset(std::string name, bool scalable, float renderScale = 1.0f)
        : _name(std::move(name)), _scalable(scalable), _renderScale(renderScale) {}

    const std::string& Name() const noexcept { return _name; }
    bool IsScalable() const noexcept { return _scalable; }
    float RenderScale() const noexcept { return _renderScale; }
    // Stored as given on a scalable pipeline; ignored (false) otherwise.
    bool SetRenderScale(float scale) noexcept;

    static void Register(Engine::TypeBuilder<RenderPipelineAsset> type);

private:
    std::string _name;
    bool _scalable = true;
    float _renderScale = 1.0f;
};

} // namespace Engine::Rendering
