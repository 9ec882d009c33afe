#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Rendering/QualityLevel.h"

namespace Engine {
class AssetDatabase;
}

namespace Engine::Rendering {

// The quality levels and the current one. A fresh runtime has "Low", "Medium" and "High", each
// with its own scalable pipeline at render scale 1, at level 2; the project's levels are data
// ("Settings/QualitySettings.json", an Engine::Rendering::QualitySettingsAsset) loaded at start-up.
class QualitySettings {
public:
    static constexpr std::string_view FILE_NAME = "Settings/QualitySettings.json";

    static int Count();
    static std::vector<std::string> Names();
    static int GetQualityLevel();
    // An index outside 0..Count()-1 throws ArgumentOutOfRangeException.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // Whether the last SetQualityLevel applied the expensive changes (anti-aliasing and the like).
    static bool ExpensiveChangesApplied();
    // The pipeline of a level (may be null); a bad index throws ArgumentOutOfRangeException.
    static std::shared_ptr<RenderPipelineAsset> GetRenderPipelineAssetAt(int index);
    // The pipeline of the current level.
    static std::shared_ptr<RenderPipelineAsset> RenderPipeline();

    // Replaces the levels (at least one, else ArgumentException); the current level is clamped in.
    static void SetLevels(std::vector<QualityLevel> levels, int currentLevel = 0);
    // Loads the levels from data; bad data is logged by the loader and changes nothing.
    static bool Load(AssetDatabase& database, std::string_view path = FILE_NAME);
};

} // namespace Engine::Rendering
