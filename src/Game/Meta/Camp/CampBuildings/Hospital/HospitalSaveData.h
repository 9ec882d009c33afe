#pragma once

#include <string>
#include <vector>

#include "Game/Meta/Ads/AdsWatchTimesData.h"

namespace Game::Meta {

// Who occupies the infirmary's slots (slot order, free slots skipped) and its ad watches. The
// hit points are saved with the heroes.
struct HospitalSaveData {
    std::vector<std::string> SlotHeroesId;
    Game::Meta::AdsWatchTimesData AdsWatchTimesData;
};

} // namespace Game::Meta
