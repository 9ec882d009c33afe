#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The process-wide table of the 32 layer names. Starts with the built-in names (0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"); the project's own layers are set at start-up.
class Layers {
public:
    static constexpr int COUNT = 32;

    // Out-of-range layers are ignored.
    static void SetName(int layer, std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // -1 when no layer has the name; names match exactly, the lowest layer wins.
    static int NameToLayer(std::string_view name);
    // Back to the built-in names only (tests).
    static void Reset();
    // Changes whenever a name is set or the table is reset, so a mask looked up by names can be
    // kept until then. Never 0.
    static unsigned Version();
};

} // namespace Engine
