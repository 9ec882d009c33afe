/*
 * Checks the time helpers by feeding them date texts and comparing the differences they compute.
 * Comparison with an explicit format is strict and throws on any mismatch, while the offline
 * calculation accepts shorter forms. The offline overload that takes only the saved time measures
 * against the time service's clock, so its tests run on a fixture that fixes that clock at noon
 * and clears it afterwards.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Game/Meta/Camp/CampBuildings/Common/RealtimeUseCases.h"
#include "Modules/SaveSystem/Time/TimeService.h"
#include "Support/EngineTest.h"

using Game::Meta::RealtimeUseCases;

namespace {

TEST(RealtimeUseCases, ReadsOtherFormatsExactly) {
    // The limit is a full 24 hours, not a change of date: exactly 24 hours counts, and 23 hours 59
    // minutes does not, although the dates differ.
    EXPECT_TRUE(RealtimeUseCases::IsOneDayOrMoreApart("2025-03-08 10:00", "2025-03-07 10:00", "yyyy-MM-dd HH:mm"));
    EXPECT_FALSE(RealtimeUseCases::IsOneDayOrMoreApart("2025-03-08 09:59", "2025-03-07 10:00", "yyyy-MM-dd HH:mm"));
    // In order: seconds missing, trailing text, month 13, and a day February does not have.
    for (const char* bad : {"03/07/2025 18:04", "03/07/2025 18:04:09x", "13/07/2025 18:04:09", "02/30/2025 18:04:09"})
        EXPECT_THROW(RealtimeUseCases::IsOneDayOrMoreApart(bad, "03/07/2025 18:04:09", RealtimeUseCases::TIME_FORMAT),
                     Engine::ArgumentException)
            << bad;
    // The remainder stops at zero: 5 - 7 gives 0, not -2.
    EXPECT_FLOAT_EQ(RealtimeUseCases::DecreaseRealtime(5.0f, 7.0f), 0.0f);
    EXPECT_FLOAT_EQ(RealtimeUseCases::DecreaseRealtime(5.0f, 2.0f), 3.0f);
}

TEST(RealtimeUseCases, OfflineSecondsReadTheSavedTimeLenientlyAndMayBeNegative) {
    EXPECT_FLOAT_EQ(RealtimeUseCases::CalculateOfflineTimeInSeconds("12/27/2026 11:59:30", "12/27/2026 12:00:00"), 30.0f);
    // Missing seconds read as zero, so 3:05:00 minus 3:04:05 is 55 seconds.
    EXPECT_FLOAT_EQ(RealtimeUseCases::CalculateOfflineTimeInSeconds("1/2/2026 3:04:05", "1/2/2026 3:05"), 55.0f);
    // A date alone reads as midnight. The saved time is then one hour after the second one, and
    // the result keeps its sign instead of being clamped.
    EXPECT_FLOAT_EQ(RealtimeUseCases::CalculateOfflineTimeInSeconds("12/28/2026", "12/27/2026 23:00:00"), -3600.0f);
    for (const char* bad : {"", "yesterday", "13/01/2026 10:00:00", "12/27/26 10:00:00", "12/27/2026 10:00:00 x"})
        EXPECT_THROW(RealtimeUseCases::CalculateOfflineTimeInSeconds(bad, "12/27/2026 12:00:00"), Engine::ArgumentException) << bad;
}

class RealtimeNow : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Modules::SaveSystem::TimeService::SetClock(
            [] { return std::chrono::sys_days(std::chrono::year(2026) / 12 / 27) + std::chrono::hours(12); });
    }
    void TearDown() override {
        Modules::SaveSystem::TimeService::SetClock({});
        EngineTest::TearDown();
    }
};

TEST_F(RealtimeNow, OfflineSecondsToNowWarnAndGiveZeroForTextsThatDoNotRead) {
    EXPECT_FLOAT_EQ(RealtimeUseCases::CalculateOfflineTimeInSeconds("12/27/2026 11:00:00"), 3600.0f);
    // Unlike the two-text overload, which throws on the same input, this one logs a warning and
    // returns 0.
    EXPECT_FLOAT_EQ(RealtimeUseCases::CalculateOfflineTimeInSeconds(""), 0.0f);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "SavedTime is null or empty. Offline time = 0"));
    EXPECT_FLOAT_EQ(RealtimeUseCases::CalculateOfflineTimeInSeconds("soon"), 0.0f);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "Unable to parse LastSavedTime: 'soon'. Offline time = 0"));
    EXPECT_EQ(Modules::SaveSystem::TimeService::FormatTime(RealtimeUseCases::ThreeHoursAgo()), "12/27/2026 09:00:00");
    // Twelve hours before the fixed noon is midnight of the same day, still 12/27; a full day back
    // lands on 12/26.
    EXPECT_EQ(Modules::SaveSystem::TimeService::FormatTime(RealtimeUseCases::TwelveHoursAgo()), "12/27/2026 00:00:00");
    EXPECT_EQ(Modules::SaveSystem::TimeService::FormatTime(RealtimeUseCases::OneDayAgo()), "12/26/2026 12:00:00");
}

} // namespace
