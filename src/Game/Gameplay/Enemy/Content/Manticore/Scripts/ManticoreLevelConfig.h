#pragma once

#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// A Manticore level record: the boss is the same at every level, so it holds nothing.
struct ManticoreLevelConfig {
    static void Register(Engine::TypeBuilder<ManticoreLevelConfig>) {}
};

} // namespace Game::Gameplay
