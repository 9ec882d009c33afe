/*
 * Keeps the saved and launch times as text and works out the seconds between them, reads and
 * formats the clock, and asks a web address for the world time. Stored text leaves through
 * FormatTime and comes back through ParseTime, while the web reply takes ParseDateTime; both
 * parsers end in MakeTime, which checks the ranges. A finished web request invokes either the
 * updated event or the error event. The clock set by SetClock is shared by the whole process, and
 * the system clock serves while none is set.
 */
#include "Modules/SaveSystem/Time/TimeService.h"

#include <cmath>
#include <regex>

#include <fmt/format.h>

#include "Engine/Data/Json.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Tasks/Task.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/Time/TimeData.h"

namespace Modules::SaveSystem {

static const Engine::TypeRegistration<TimeService> s_type{"Modules::SaveSystem::TimeService"};
// FromJson drops members that the type has not registered, so without this field the saved time
// would be lost on load.
static const Engine::TypeRegistration<TimeData> s_timeData{"Modules::SaveSystem::TimeData", [](auto type) {
    type.Field("LastSaveTime", &TimeData::LastSaveTime);
}};

namespace {

TimeService::Clock s_clock;

// Digits at [at, at + count) as a number; false unless all are ASCII digits.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

std::optional<TimeService::DateTime> MakeTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // The date test refuses days the calendar lacks, such as February 30, or February 29 in 2023.
    // The callers pass numbers read from digits, which are not negative, so upper bounds are
    // enough; a leap second of 60 is refused.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace

// The first living instance keeps the slot, and a later one takes it only when the earlier has
// expired or is no longer alive to the engine. The object must already be owned by a shared_ptr,
// or shared_from_this throws.
void TimeService::Awake() {
    auto current = s_instance.lock();
    if (!current || !Engine::IsAlive(current))
        s_instance = std::static_pointer_cast<TimeService>(shared_from_this());
}

void TimeService::SetTimes(std::string savedTime, std::string launchTime) {
    _savedTime = std::move(savedTime);
    _launchTime = std::move(launchTime);
}

float TimeService::SecondsPassedFromLastSave() const { return CalculateOfflineTimeInSeconds(_savedTime, _launchTime); }

// Zero answers a missing, empty or unreadable time and also a clock that was set back, so the
// result is not negative. From 01/01/2024 23:59:50 to 01/02/2024 00:00:10 it is 20.
float TimeService::CalculateOfflineTimeInSeconds(const std::optional<std::string>& saved,
                                                 const std::optional<std::string>& now) {
    if (!saved || !now || saved->empty() || now->empty()) return 0.0f;
    const auto from = ParseTime(*saved);
    const auto to = ParseTime(*now);
    if (!from || !to || *to <= *from) return 0.0f;
    return static_cast<float>((*to - *from).count());
}

void TimeService::SetClock(Clock clock) { s_clock = std::move(clock); }

std::string TimeService::GetNowTime() {
    const auto now = s_clock ? s_clock() : std::chrono::system_clock::now();
    // Cut to whole seconds, as the text has no place for fractions.
    return FormatTime(std::chrono::floor<std::chrono::seconds>(now));
}

std::string TimeService::FormatTime(DateTime time) {
    using namespace std::chrono;
    // Floor, unlike a plain cast, rounds down before 1970 too, so time - day stays between zero
    // and just under 24 hours.
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    return fmt::format("{0:02}/{1:02}/{2:04} {3:02}:{4:02}:{5:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<TimeService::DateTime> TimeService::ParseTime(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The exact length and the separators come first, which puts the offsets below in range. A
    // date without leading zeros, such as 1/2/2024, is refused.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (!Digits(text, 0, 2, month) || !Digits(text, 3, 2, day) || !Digits(text, 6, 4, year) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
        return std::nullopt;
    return MakeTime(year, month, day, hour, minute, second);
}

std::optional<TimeService::DateTime> TimeService::ParseDateTime(std::string_view text) {
    // The date must open the text, while the time is the first match anywhere in it:
    // 2024-03-05T10:20:30.123 gives 10:20:30, with the fraction passed over. A zone offset is
    // ignored as well.
    static const std::regex datePattern(R"(^\d{4}-\d{2}-\d{2})");
    static const std::regex timePattern(R"(\d{2}:\d{2}:\d{2})");
    const std::string value(text);
    std::smatch date;
    std::smatch time;
    if (!std::regex_search(value, date, datePattern)) return std::nullopt;
    if (!std::regex_search(value, time, timePattern)) return std::nullopt;
    const std::string d = date.str();
    const std::string t = time.str();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The patterns have fixed where the digits stand, so these results need no check; month 13 or
    // hour 25 still gets this far and is refused by MakeTime.
    Digits(d, 0, 4, year);
    Digits(d, 5, 2, month);
    Digits(d, 8, 2, day);
    Digits(t, 0, 2, hour);
    Digits(t, 3, 2, minute);
    Digits(t, 6, 2, second);
    return MakeTime(year, month, day, hour, minute, second);
}

// The outcome is told through the two events, not to the caller, so subscribe before calling.
void TimeService::GetWorldTime_Request() { StartRoutine(WorldTimeRequest()); }

Engine::Routine TimeService::WorldTimeRequest() {
    // A negative timeout counts as zero; 2.5 seconds become 2500 milliseconds.
    const auto timeout = std::chrono::milliseconds(std::lround(std::max(0.0f, _requestTimeoutSeconds) * 1000.0f));
    const Engine::HttpResponse response = co_await Engine::HttpClient::Get(_worldTimeApiUrl, timeout);
    Game::P::Log(fmt::format("webRequest.result: {0}", Engine::ToString(response.Result)));
    if (response.Result != Engine::HttpResultKind::Success) {
        OnWorldTimeError.Invoke();
        Game::P::LogError(response.Error);
        co_return;
    }
    Game::P::Log("downloadedHandler: " + response.Body);
    std::optional<DateTime> parsed;
    // Broken text gives a discarded value instead of an exception. That is not an object, so
    // parsed stays empty and the error path below takes over, as it does for a missing or
    // malformed dateTime.
    const Engine::Json reply = Engine::Json::parse(response.Body, nullptr, false);
    if (reply.is_object()) {
        auto found = reply.find("dateTime");
        if (found != reply.end() && found->is_string()) parsed = ParseDateTime(found->get_ref<const std::string&>());
    }
    if (!parsed) {
        // A reply that is not the time object must not leave a subscriber waiting.
        OnWorldTimeError.Invoke();
        Game::P::LogError("The web time reply is not a time object with a dateTime.");
        co_return;
    }
    OnWorldTimeUpdated.Invoke(*parsed);
}

} // namespace Modules::SaveSystem
