#pragma once

#include <cstdint>

namespace Game::Gameplay {

// The role of a location module in a generated chain.
enum class ModuleType : std::int32_t { Start = 0, Mission = 1, Merge = 2, End = 3 };

// The edge looks of the city location's modules; two modules fit when the right edge of the first
// has the left edge of the second.
enum class Zuzuveve_ModuleVisualType : std::int32_t {
    Grass = 0,
    Road = 1,
    Rails = 2,
    Hospital = 3,
    Autoservice = 4,
    Shop = 5,
    FireStation = 6,
    Backyard = 7,
};

} // namespace Game::Gameplay
