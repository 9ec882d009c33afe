#pragma once

namespace Game::Settings {

// Render scale over the engine's quality levels.
class RenderScaleUtility {
public:
    // Sets the scale on every level whose pipeline is scalable; each other level is warned about.
    static void ApplyRenderScaleToAllQualityLevels(float scale);
};

} // namespace Game::Settings
