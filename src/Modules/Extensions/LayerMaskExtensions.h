#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Math/LayerMask.h"

namespace Modules::Extensions {

class LayerMaskExtensions {
public:
    // Whether bit (layer modulo 32) of the mask is set.
    static bool Contains(Engine::LayerMask mask, int layer) {
        return (static_cast<unsigned>(mask.value) >> (static_cast<unsigned>(layer) & 31u) & 1u) != 0;
    }

    // Whether the name of the object's layer is one of `layerNames`, ignoring case; false for a
    // missing or destroyed object and for no names.
    static bool HasAnyOfLayers(const std::shared_ptr<Engine::GameObject>& object,
                               const std::vector<std::string>& layerNames);
};

} // namespace Modules::Extensions
