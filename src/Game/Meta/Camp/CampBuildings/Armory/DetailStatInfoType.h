#pragma once

namespace Game::Meta {

// Which stats a detail is about (a flag set; configuration only).
enum class DetailStatInfoType : int {
    Damage = 1,
    Accuracy = 2,
    FireRate = 4,
    CriticalChance = 8,
};

} // namespace Game::Meta
