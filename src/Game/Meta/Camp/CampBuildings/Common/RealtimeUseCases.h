#pragma once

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
    // Both texts read exactly in the format (yyyy, MM, dd, HH, mm, ss, other characters
    // literal); true when larger - smaller is at least one day. Engine::ArgumentException when
    // either does not read.
    static bool IsOneDayOrMoreApart(std::string_view largerDate, std::string_view smallerDate,
                                    std::string_view format);
    static float DecreaseRealtime(float time, float elapsed);
};

} // namespace Game::Meta
