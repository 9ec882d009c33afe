#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Tasks/Routine.h"

namespace Modules::SaveSystem {

// Seconds between the last save of the game and this run's load of it (the camp's offline
// progress), and the web time request. Times are UTC texts in the form "MM/dd/yyyy HH:mm:ss".
class TimeService : public Engine::Component {
public:
    using DateTime = std::chrono::sys_seconds;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr const char* DEFAULT_WORLD_TIME_API_URL =
        "https://timeapi.io/api/Time/current/zone?timeZone=UTC";
    static constexpr float DEFAULT_REQUEST_TIMEOUT_SECONDS = 10.0f;

    // The first time service created while there was none alive.
    static std::shared_ptr<TimeService> Instance() { return s_instance.lock(); }

    const std::optional<std::string>& SavedTime() const { return _savedTime; }
    const std::optional<std::string>& LaunchTime() const { return _launchTime; }
    // Set from a loaded record: the saved time, and now as the launch time.
    void SetTimes(std::string savedTime, std::string launchTime);

    // Never negative: a clock set back gives 0.
    float SecondsPassedFromLastSave() const;
    // 0 when either text is absent, empty or not a time text; never negative.
    static float CalculateOfflineTimeInSeconds(const std::optional<std::string>& saved,
                                               const std::optional<std::string>& now);
    // Now (UTC) as a time text.
    static std::string GetNowTime();
    static std::string FormatTime(DateTime time);
    static std::optional<DateTime> ParseTime(std::string_view text);
    // The date and the hh:mm:ss of the web reply's dateTime; fractions and zone dropped.
    // Nothing when the text holds no such date and time.
    static std::optional<DateTime> ParseDateTime(std::string_view text);

    // Starts the web request on this object; the outcome arrives through one of the events.
    void GetWorldTime_Request();

    Engine::Signal<DateTime> OnWorldTimeUpdated;
    Engine::Signal<> OnWorldTimeError;

    const std::string& WorldTimeApiUrl() const { return _worldTimeApiUrl; }
    void SetWorldTimeApiUrl(std::string url) { _worldTimeApiUrl = std::move(url); }
    float RequestTimeoutSeconds() const { return _requestTimeoutSeconds; }
    void SetRequestTimeoutSeconds(float seconds) { _requestTimeoutSeconds = seconds; }

    // Test seam: where GetNowTime reads the time; empty restores the system clock.
    static void SetClock(Clock clock);

    static void Register(Engine::TypeBuilder<TimeService> type) {
        type.Field("WORLD_TIME_API_URL", &TimeService::_worldTimeApiUrl);
        type.Field("RequestTimeoutSeconds", &TimeService::_requestTimeoutSeconds);
    }

protected:
    void Awake() override;

private:
    Engine::Routine WorldTimeRequest();

    std::optional<std::string> _savedTime;
    std::optional<std::string> _launchTime;
    std::string _worldTimeApiUrl = DEFAULT_WORLD_TIME_API_URL;
    float _requestTimeoutSeconds = DEFAULT_REQUEST_TIMEOUT_SECONDS;

    static inline std::weak_ptr<TimeService> s_instance;
};

} // namespace Modules::SaveSystem
