#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Math/Layers.h"

namespace Engine {

// A set of layers as 32 bits (bit n = layer n); converts to and from int like the mask it is.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::span<const std::string_view> layerNames)
    {
        unsigned mask = 0;
        for (std::string_view name : layerNames) {
            int layer = Layers::NameToLayer(name);
            if (layer != -1) mask |= 1u << layer;
        }
        return static_cast<int>(mask);
    }
    static int GetMask(std::initializer_list<std::string_view> layerNames)
    {
        return GetMask(std::span<const std::string_view>(layerNames.begin(), layerNames.size()));
    }
    static int NameToLayer(std::string_view name) { return Layers::NameToLayer(name); }
    static std::string LayerToName(int layer) { return Layers::LayerToName(layer); }
};

} // namespace Engine
