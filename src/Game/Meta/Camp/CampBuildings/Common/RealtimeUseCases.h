#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Game::Meta {

// Date texts of the camp's timers and ad limits.
class RealtimeUseCases {
public:
    static constexpr const char* TIME_FORMAT = "MM/dd/yyyy HH:mm:ss";

    // Now as a time text. The same clock as the time service's launch time (UTC), so texts
    // written here and that launch time compare.
    static std::string GetTime();
    // Seconds from the saved time text to now; negative when the clock was set back. A
    // missing or unreadable text logs a warning and gives 0.
    static float CalculateOfflineTimeInSeconds(std::string_view savedTime);
    // now - saved in seconds; texts read leniently (one or two digits per field, the time part
    // optional). Engine::ArgumentException when either does not read.
    static float CalculateOfflineTimeInSeconds(std::string_view savedTime, std::string_view nowTime);
    // Both texts read exactly in the format (yyyy, MM, dd, HH, mm, ss, other characters
    // literal); true when larger - smaller is at least one day. Engine::ArgumentException when
    // either does not read.
    static bool IsOneDayOrMoreApart(std::string_view largerDate, std::string_view smallerDate,
                                    std::string_view format);
    static float DecreaseRealtime(float time, float elapsed);
    // Now minus 3 hours, 12 hours and one day.
    static std::chrono::sys_seconds ThreeHoursAgo();
    static std::chrono::sys_seconds TwelveHoursAgo();
    static std::chrono::sys_seconds OneDayAgo();
};

} // namespace Game::Meta
