#pragma once

#include <vector>

#include "Game/_Dev/Shop/Scripts/ShopRecommendedSaveData.h"
#include "Game/_Dev/Shop/Scripts/ShopTimerSaveData.h"

namespace Game::Meta {

// The shop's record: the wallet, every good's countdown and the recommendation page.
struct ShopSaveData {
    int HardCurrency = 0;
    std::vector<ShopTimerSaveData> TimersData;
    ShopRecommendedSaveData RecommendedSaveData;
};

} // namespace Game::Meta
