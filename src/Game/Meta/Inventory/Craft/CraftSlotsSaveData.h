#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Meta/Ads/AdsWatchTimesData.h"

namespace Game::Meta {

// The workshop in game.save: per slot in slot order the recipe Id ("" when free) and its
// remaining seconds, with the ad watches. A record written without RemainingTimes loads every
// craft at its full time.
struct CraftSlotsSaveData {
    std::vector<std::string> Data;
    Meta::AdsWatchTimesData AdsWatchTimesData;
    std::optional<std::vector<float>> RemainingTimes;
};

} // namespace Game::Meta
