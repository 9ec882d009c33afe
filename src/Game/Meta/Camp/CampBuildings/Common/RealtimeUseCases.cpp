/*
 * Turns saved date texts into elapsed seconds and day comparisons. Texts go through one of two
 * parsers: a lenient one for the time service's month-first form, and an exact one driven by a
 * caller's format. Both give no value for a malformed or impossible date, and each public method
 * decides whether that means 0 or an exception. Results are signed differences between whole
 * seconds, with no time zone conversion.
 */
#include "Game/Meta/Camp/CampBuildings/Common/RealtimeUseCases.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace Game::Meta {

namespace {

using Seconds = std::chrono::sys_seconds;

// Reads exactly count digits and moves at past them only on success. Too little text or a
// non-digit fails, so "7/" is no two-digit number.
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

// Walks the format and the text together: a known field name reads that many digits, and other
// characters must match literally. With "yyyy-MM-dd", "2024-03-07" parses and "2024-3-7" does not.
// Fields absent from the format keep their defaults, so the time is midnight here.
std::optional<Seconds> ParseExact(std::string_view text, std::string_view format) {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    size_t at = 0;
    for (size_t f = 0; f < format.size();) {
        const std::string_view rest = format.substr(f);
        int* target = nullptr;
        size_t width = 0;
        // Case matters: MM is the month and mm the minute.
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
    // Text left over after the format ends is an error, not ignored.
    if (at != text.size()) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // ok() rejects dates that do not exist, such as 30 February, before they are turned into a day
    // count.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

// M/d/yyyy with an optional H:m:s, one or two digits per field but the year's four; spaces
// around the parts are allowed.
std::optional<Seconds> ParseLenient(std::string_view text) {
    size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && text[at] == ' ') ++at;
    };
    // Takes up to maxDigits digits and reports whether there were at least minDigits, so both "3"
    // and "03" serve as a month.
    const auto number = [&](size_t minDigits, size_t maxDigits, int& value) {
        const size_t start = at;
        value = 0;
        while (at < text.size() && at - start < maxDigits && text[at] >= '0' && text[at] <= '9')
            value = value * 10 + (text[at++] - '0');
        return at - start >= minDigits;
    };
    const auto literal = [&](char c) {
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    };
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    skipSpaces();
    if (!number(1, 2, month) || !literal('/') || !number(1, 2, day) || !literal('/') || !number(4, 4, year)) return std::nullopt;
    skipSpaces();
    if (at < text.size()) {
        if (!number(1, 2, hour) || !literal(':') || !number(1, 2, minute)) return std::nullopt;
        // Seconds may be missing, but a second colon must be followed by a digit: "9:05" gives
        // 09:05:00 and "9:05:" fails.
        if (literal(':') && !number(1, 2, second)) return std::nullopt;
        skipSpaces();
        if (at != text.size()) return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

Seconds Now() {
    // The time service's clock (and its test seam), read through its own text.
    return *ParseLenient(Modules::SaveSystem::TimeService::GetNowTime());
}

} // namespace

// An empty or unreadable saved time logs a warning and counts as no time away. A saved time later
// than now gives a negative result, which BuildTimerComponent::SyncrhonizeTime treats as 0.
float RealtimeUseCases::CalculateOfflineTimeInSeconds(std::string_view savedTime) {
    if (savedTime.empty()) {
        Game::P::LogWarning("SavedTime is null or empty. Offline time = 0");
        return 0.0f;
    }
    const auto saved = ParseLenient(savedTime);
    if (!saved) {
        Game::P::LogWarning("Unable to parse LastSavedTime: '" + std::string(savedTime) + "'. Offline time = 0");
        return 0.0f;
    }
    return static_cast<float>((Now() - *saved).count());
}

// With both times given by the caller, unreadable text throws instead of counting as 0.
float RealtimeUseCases::CalculateOfflineTimeInSeconds(std::string_view savedTime, std::string_view nowTime) {
    const auto saved = ParseLenient(savedTime);
    const auto now = ParseLenient(nowTime);
    if (!saved || !now) throw Engine::ArgumentException("The string was not recognized as a valid DateTime.");
    return static_cast<float>((*now - *saved).count());
}

std::chrono::sys_seconds RealtimeUseCases::ThreeHoursAgo() { return Now() - std::chrono::hours(3); }
std::chrono::sys_seconds RealtimeUseCases::TwelveHoursAgo() { return Now() - std::chrono::hours(12); }
std::chrono::sys_seconds RealtimeUseCases::OneDayAgo() { return Now() - std::chrono::days(1); }

std::string RealtimeUseCases::GetTime() { return Modules::SaveSystem::TimeService::GetNowTime(); }

// The order of the dates matters, since the difference is signed: swapped dates give false.
// Exactly 24 hours count as a day, 23:59:59 does not.
bool RealtimeUseCases::IsOneDayOrMoreApart(std::string_view largerDate, std::string_view smallerDate,
                                           std::string_view format) {
    const auto larger = ParseExact(largerDate, format);
    const auto smaller = ParseExact(smallerDate, format);
    if (!larger || !smaller) throw Engine::ArgumentException("Одна или обе даты имеют неправильный формат.");
    return *larger - *smaller >= std::chrono::days(1);
}

// Never goes below zero: 10 less 4 gives 6, and 10 less 15 gives 0.
float RealtimeUseCases::DecreaseRealtime(float time, float elapsed) { return std::max(0.0f, time - elapsed); }

} // namespace Game::Meta
