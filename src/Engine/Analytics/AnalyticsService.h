#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The analytics backend. Activation and events are appended as JSON lines to "analytics.log" in
// the persistent data folder and written to the engine log. The API key is a setting (the
// environment variable CORVEL_ANALYTICS_API_KEY); only a masked form of it is ever written.
// Main thread only.
class AnalyticsService {
public:
    static constexpr std::string_view LOG_FILE = "analytics.log";
    static constexpr const char* API_KEY_SETTING = "CORVEL_ANALYTICS_API_KEY";

    // The key from the setting; empty when it is not set.
    static std::string ConfiguredApiKey();

    // Activates with the key, a GUID text of 36 characters (8-4-4-4-12 hexadecimal digits).
    // firstLaunch false marks the activation as an update of an earlier installation.
    // A malformed key is logged (masked) and leaves the service as it was.
    static bool Activate(std::string_view apiKey, bool firstLaunch);
    static bool IsActive();

    // Reports an event, with its parameters as a JSON object text when given. Parameters that are
    // not a JSON object are logged as an error and kept as text in the event.
    static void ReportEvent(std::string_view name, std::string_view parametersJson = {});

    // The key with every character but the last four hidden.
    static std::string MaskedKey(std::string_view apiKey);

    // Back to inactive (tests).
    static void Reset();
};

} // namespace Engine
