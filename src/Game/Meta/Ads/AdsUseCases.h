#pragma once

#include <string>

#include "Game/Meta/Ads/AdsWatchTimesData.h"

namespace Game::Meta {

// The limit of rewarded-ad watches per building within a rolling day.
class AdsUseCases {
public:
    static constexpr int MAX_WATCH_COUNT = 5;

    static bool CanWatchAds(const AdsWatchTimesData& data);
    // Records a watch now.
    static void AddWatchAdsInfo(AdsWatchTimesData& data);
    // Forgets the watches at least a day before currentTime. A text that does not read throws
    // Engine::ArgumentException (only a damaged record holds one).
    static void PassTime(AdsWatchTimesData& data, const std::string& currentTime);
};

} // namespace Game::Meta
