#pragma once

#include <string>

namespace Game::Meta {

// One good's countdown in the save.
struct ShopTimerSaveData {
    std::string ProductId;
    float RemainingTime = 0.0f;
};

} // namespace Game::Meta
