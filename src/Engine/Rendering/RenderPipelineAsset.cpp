/*
 * Changes a pipeline's render scale only where it is scalable, and registers its three fields as
 * data.
 */
#include "Engine/Rendering/RenderPipelineAsset.h"

#include "Engine/Data/TypeRegistration.h"

namespace Engine::Rendering {

bool RenderPipelineAsset::SetRenderScale(float scale) noexcept
{
    // A fixed pipeline keeps its old scale, and the false result tells the caller that nothing
    // changed.
    if (!_scalable) return false;
    _renderScale = scale;
    return true;
}

void RenderPipelineAsset::Register(Engine::TypeBuilder<RenderPipelineAsset> type)
{
    type.Field("name", &RenderPipelineAsset::_name)
        .Field("scalable", &RenderPipelineAsset::_scalable)
        .Field("renderScale", &RenderPipelineAsset::_renderScale);
}

static const Engine::TypeRegistration<RenderPipelineAsset> s_pipelineType{"Engine::Rendering::RenderPipelineAsset"};

} // namespace Engine::Rendering
