/*
 * Translates between layer names and indices using the table in the runtime's data.
 */
#include "Engine/Core/Layers.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/RuntimeData.h"

namespace Engine {

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty text, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Runtime::Data().layerNames;
    // If two layers share a name, the lower index wins.
    for (int i = 0; i < COUNT; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= COUNT) return none;
    return Runtime::Data().layerNames[layer];
}

void Layers::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= COUNT) throw ArgumentOutOfRangeException("layer");
    Runtime::Data().layerNames[layer] = std::move(name);
}

} // namespace Engine
