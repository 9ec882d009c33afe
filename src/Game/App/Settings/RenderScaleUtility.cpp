/*
 * Walks the engine's quality levels and sets one render scale on each scalable pipeline.
 */
#include "Game/App/Settings/RenderScaleUtility.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Rendering/QualitySettings.h"
#include "Game/Utils/P.h"

namespace Game::Settings {

void RenderScaleUtility::ApplyRenderScaleToAllQualityLevels(float scale) {
    using Engine::Rendering::QualitySettings;
    const std::vector<std::string> names = QualitySettings::Names();
    for (int level = 0; level < QualitySettings::Count(); ++level) {
        // A level may have no pipeline or one that cannot scale; it is logged by name and the loop
        // goes on, so one such level does not keep the scale from the rest. The scale is not
        // clamped here, so callers must pass one in range.
        auto pipeline = QualitySettings::GetRenderPipelineAssetAt(level);
        if (pipeline && pipeline->IsScalable())
            pipeline->SetRenderScale(scale);
        else
            P::LogWarning(fmt::format("Quality level '{0}' does not use the scalable render pipeline; its render scale is left as it is.",
                                      names[static_cast<std::size_t>(level)]));
    }
}

} // namespace Game::Settings
