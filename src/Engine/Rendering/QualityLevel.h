#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/RenderPipelineAsset.h"

namespace Engine::Rendering {

// One of the project's quality levels: its name and its render pipeline (may be none).
struct QualityLevel {
    std::string name;
    std::shared_ptr<RenderPipelineAsset> renderPipeline;

    static void Register(Engine::TypeBuilder<QualityLevel> type) {
        type.Field("name", &QualityLevel::name).Field("renderPipeline", &QualityLevel::renderPipeline);
    }
};

} // namespace Engine::Rendering
