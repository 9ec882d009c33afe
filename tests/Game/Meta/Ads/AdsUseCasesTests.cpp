/*
 * Checks the limit on watched ads: how many recorded watches still allow another, when old ones
 * expire, how a new one is stamped and how the record is saved. Each test fills its own record of
 * times kept as text, and the current time is passed in or fixed through the time service, so
 * results don't depend on the real clock.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Game/Meta/Ads/AdsUseCases.h"
#include "Modules/SaveSystem/SaveRecords.h"
#include "Modules/SaveSystem/Time/TimeService.h"

using Game::Meta::AdsUseCases;
using Game::Meta::AdsWatchTimesData;

namespace {

TEST(AdsUseCases, AllowsFiveWatches) {
    AdsWatchTimesData data;
    // The check comes before each add, so it is asked with 0 to 4 recorded watches; the one after
    // the loop is asked with five. Equal times count separately.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(AdsUseCases::CanWatchAds(data)) << i;
        data.AddTime("03/07/2025 18:04:09");
    }
    EXPECT_FALSE(AdsUseCases::CanWatchAds(data));
}

TEST(AdsUseCases, PassTimeDropsWatchesADayOldOrOlder) {
    AdsWatchTimesData data;
    data.DatesTime = {
        "03/06/2025 18:04:09", // exactly a day before: dropped
        "03/06/2025 18:05:09", // 23 h 59 min before: kept
        "03/05/2025 10:00:00", // older, twice in one second: both dropped
        "03/05/2025 10:00:00",
        "03/08/2025 01:00:00", // later than now (clock set back): kept
    };
    AdsUseCases::PassTime(data, "03/07/2025 18:04:09");
    EXPECT_EQ(data.DatesTime, (std::vector<std::string>{"03/06/2025 18:05:09", "03/08/2025 01:00:00"}));
}

TEST(AdsUseCases, PassTimeThrowsOnADamagedText) {
    AdsWatchTimesData data;
    data.DatesTime = {"2025-03-06 18:04:09"};
    // A try block rather than EXPECT_THROW, so that the message can be compared too.
    try {
        AdsUseCases::PassTime(data, "03/07/2025 18:04:09");
        FAIL() << "no exception";
    } catch (const Engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Одна или обе даты имеют неправильный формат.");
    }
}

TEST(AdsUseCases, AddWatchAdsInfoStampsTheTimeServicesClock) {
    using namespace std::chrono;
    Modules::SaveSystem::TimeService::SetClock(
        [] { return system_clock::time_point(sys_days{2025y / March / 7} + hours(18) + minutes(4) + seconds(9)); });
    AdsWatchTimesData data;
    AdsUseCases::AddWatchAdsInfo(data);
    AdsUseCases::AddWatchAdsInfo(data);
    // The clock is set on the service, not on the record, so the fixed one is taken out before the
    // check and can't reach later tests.
    Modules::SaveSystem::TimeService::SetClock({});
    EXPECT_EQ(data.DatesTime, (std::vector<std::string>{"03/07/2025 18:04:09", "03/07/2025 18:04:09"}));
}

TEST(AdsUseCases, RemoveTimeTakesTheFirstEqualText) {
    AdsWatchTimesData data;
    data.DatesTime = {"a", "b", "a"};
    data.RemoveTime("a");
    // A text that isn't in the list leaves it unchanged.
    data.RemoveTime("missing");
    EXPECT_EQ(data.DatesTime, (std::vector<std::string>{"b", "a"}));
}

TEST(AdsUseCases, RecordRoundTripsAsSaveJson) {
    AdsWatchTimesData data;
    data.DatesTime = {"03/07/2025 18:04:09"};
    const std::string json = Modules::SaveSystem::SaveRecords::ToJson(data);
    EXPECT_EQ(json, R"({"DatesTime":["03/07/2025 18:04:09"]})");
    EXPECT_EQ(Modules::SaveSystem::SaveRecords::FromJson<AdsWatchTimesData>(json).DatesTime, data.DatesTime);
}

} // namespace
