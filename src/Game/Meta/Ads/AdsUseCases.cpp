/*
 * Keeps a list of ad watch times against a limit; CanWatchAds counts the entries as they stand, so
 * PassTime has to drop the expired ones first.
 */
#include "Game/Meta/Ads/AdsUseCases.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Camp/CampBuildings/Common/RealtimeUseCases.h"

namespace Game::Meta {

static const Engine::TypeRegistration<AdsWatchTimesData> s_type{"Game::Meta::AdsWatchTimesData", [](auto type) {
    type.Field("DatesTime", &AdsWatchTimesData::DatesTime);
}};

void AdsWatchTimesData::RemoveTime(const std::string& dateTime) {
    auto it = std::find(DatesTime.begin(), DatesTime.end(), dateTime);
    if (it != DatesTime.end()) DatesTime.erase(it);
}

bool AdsUseCases::CanWatchAds(const AdsWatchTimesData& data) {
    return static_cast<int>(data.DatesTime.size()) < MAX_WATCH_COUNT;
}

void AdsUseCases::AddWatchAdsInfo(AdsWatchTimesData& data) { data.AddTime(RealtimeUseCases::GetTime()); }

void AdsUseCases::PassTime(AdsWatchTimesData& data, const std::string& currentTime) {
    // Walks from the back, so an erase shifts entries already checked. With 3 entries i runs 2, 1,
    // 0; with none the loop doesn't start.
    for (size_t i = data.DatesTime.size(); i-- > 0;)
        if (RealtimeUseCases::IsOneDayOrMoreApart(currentTime, data.DatesTime[i], RealtimeUseCases::TIME_FORMAT))
            data.DatesTime.erase(data.DatesTime.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace Game::Meta
