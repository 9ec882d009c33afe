#pragma once

#include "Engine/Math/Vector3.h"

namespace Game::Utils {

class VectorExtensions {
public:
    // Flattened onto the ground plane: (x, 0, z).
    static Engine::Vector3 ToXZVector(Engine::Vector3 vector) { return {vector.x, 0.0f, vector.z}; }
};

} // namespace Game::Utils
