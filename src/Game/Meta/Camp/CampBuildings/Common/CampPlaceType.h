#pragma once

namespace Game::Meta {

// The camp's building places (no member 1).
enum class CampPlaceType : int {
    Storage = 0,
    Armory = 2,
    Infirmary = 3,
    Workshop = 4,
    Car = 5,
};

} // namespace Game::Meta
