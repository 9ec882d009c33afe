#pragma once

#include <string>

namespace Modules::SaveSystem {

// The web time service's reply; only dateTime is used.
struct WorldTimeData {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int seconds = 0;
    int milliSeconds = 0;
    std::string dateTime;
    std::string date;
    std::string time;
    std::string timeZone;
    std::string dayOfWeek;
    bool dstActive = false;
};

} // namespace Modules::SaveSystem
