#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The layer-name table: 32 layers, 0 is "Default", the others are named by data. Reset with
// the runtime.
class Layers {
public:
    static constexpr int COUNT = 32;

    // -1 for an unknown or empty name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or an index outside 0..31.
    static const std::string& LayerToName(int layer);
    // Throws ArgumentOutOfRangeException outside 0..31. An empty name clears the entry.
    static void SetLayerName(int layer, std::string name);
};

} // namespace Engine
