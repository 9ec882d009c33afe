#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Game::Gameplay {

class GunPartModel;

// One numbered attach point of a gun model: where it lies in the model's local space and the
// part models hanging from it, in the order they were attached.
struct GunModelPoint {
    GunModelPoint() = default;
    explicit GunModelPoint(Engine::Vector3 position) : Position(position) {}

    Engine::Vector3 Position;
    std::vector<std::shared_ptr<GunPartModel>> AttachedModels;
};

} // namespace Game::Gameplay
