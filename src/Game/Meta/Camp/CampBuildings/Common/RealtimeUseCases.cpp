#include "Game/Meta/Camp/CampBuildings/Common/RealtimeUseCases.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "Engine/Core/Exceptions.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace Game::Meta {

namespace {

using Seconds = std::chrono::sys_seconds;

bool ReadNumber(std::string_view text, size_t& at, size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    at += count;
    return true;
}

std::optional<Seconds> ParseExact(std::string_view text, std::string_view format) {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    size_t at = 0;
    for (size_t f = 0; f < format.size();) {
        const std::string_view rest = format.substr(f);
        int* target = nullptr;
        size_t width = 0;
        if (rest.starts_with("yyyy")) target = &year, width = 4;
        else if (rest.starts_with("MM")) target = &month, width = 2;
        else if (rest.starts_with("dd")) target = &day, width = 2;
        else if (rest.starts_with("HH")) target = &hour, width = 2;
        else if (rest.starts_with("mm")) target = &minute, width = 2;
        else if (rest.starts_with("ss")) target = &second, width = 2;
        if (target) {
            if (!ReadNumber(text, at, width, *target)) return std::nullopt;
            f += width;
            continue;
        }
        if (at >= text.size() || text[at] != format[f]) return std::nullopt;
        ++at;
        ++f;
    }
    if (at != text.size()) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace

std::string RealtimeUseCases::GetTime() { return Modules::SaveSystem::TimeService::GetNowTime(); }

bool RealtimeUseCases::IsOneDayOrMoreApart(std::string_view largerDate, std::string_view smallerDate,
                                           std::string_view format) {
    const auto larger = ParseExact(largerDate, format);
    const auto smaller = ParseExact(smallerDate, format);
    if (!larger || !smaller) throw Engine::ArgumentException("Одна или обе даты имеют неправильный формат.");
    return *larger - *smaller >= std::chrono::days(1);
}

float RealtimeUseCases::DecreaseRealtime(float time, float elapsed) { return std::max(0.0f, time - elapsed); }

} // namespace Game::Meta
