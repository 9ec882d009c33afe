#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Game/Meta/Camp/CampBuildings/Common/RealtimeUseCases.h"

using Game::Meta::RealtimeUseCases;

namespace {

TEST(RealtimeUseCases, ReadsOtherFormatsExactly) {
    EXPECT_TRUE(RealtimeUseCases::IsOneDayOrMoreApart("2025-03-08 10:00", "2025-03-07 10:00", "yyyy-MM-dd HH:mm"));
    EXPECT_FALSE(RealtimeUseCases::IsOneDayOrMoreApart("2025-03-08 09:59", "2025-03-07 10:00", "yyyy-MM-dd HH:mm"));
    for (const char* bad : {"03/07/2025 18:04", "03/07/2025 18:04:09x", "13/07/2025 18:04:09", "02/30/2025 18:04:09"})
        EXPECT_THROW(RealtimeUseCases::IsOneDayOrMoreApart(bad, "03/07/2025 18:04:09", RealtimeUseCases::TIME_FORMAT),
                     Engine::ArgumentException)
            << bad;
    EXPECT_FLOAT_EQ(RealtimeUseCases::DecreaseRealtime(5.0f, 7.0f), 0.0f);
    EXPECT_FLOAT_EQ(RealtimeUseCases::DecreaseRealtime(5.0f, 2.0f), 3.0f);
}

} // namespace
