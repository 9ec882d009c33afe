#pragma once

#include <string>
#include <vector>

namespace Game::Meta {

// The recommendation page in the save: its countdown and its goods in page order.
struct ShopRecommendedSaveData {
    float DailyUpdateRemainingTime = 0.0f;
    std::vector<std::string> ItemsId;
};

} // namespace Game::Meta
