/*
 * Turns activations and events into time-stamped JSON lines in a log file, and mirrors them as
 * readable text in the engine log. Activate and ReportEvent each build a JSON object and pass it
 * to Append, the one place that adds the time and writes to the file. Activate masks the key
 * before it reaches either output. The active flag changes only in Activate and Reset, and
 * IsActive returns it; ReportEvent does not read it.
 */
#include "Engine/Analytics/AnalyticsService.h"

#include <cctype>
#include <chrono>
#include <cstdlib>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Files/FileSystem.h"

namespace Engine {
namespace {

bool s_active = false;

// Checks the shape only: 36 characters, dashes at 8, 13, 18 and 23, hexadecimal digits of either
// case elsewhere. The cast is needed because isxdigit is undefined for negative char values.
bool IsGuid(std::string_view key) {
    if (key.size() != 36) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? key[i] != '-' : !std::isxdigit(static_cast<unsigned char>(key[i]))) return false;
    }
    return true;
}

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // Flooring to whole seconds keeps a fraction out of the formatted time; the milliseconds
    // follow as three padded digits, so 7 ms gives ".007Z".
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", std::chrono::floor<std::chrono::seconds>(now), millis);
}

void Append(nlohmann::json line) {
    line["time"] = UtcNow();
    // The indent of -1 keeps the object on one line, and the replace handler substitutes invalid
    // UTF-8 where dump would otherwise throw.
    FileSystem::AppendAllTextAsync(FileSystem::DataFilePath(AnalyticsService::LOG_FILE), line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

} // namespace

std::string AnalyticsService::ConfiguredApiKey() {
    const char* key = std::getenv(API_KEY_SETTING);
    return key ? std::string(key) : std::string();
}

std::string AnalyticsService::MaskedKey(std::string_view apiKey) {
    std::string masked(apiKey);
    // Written as i + 4 because size() - 4 would wrap around for shorter texts, which come back
    // unchanged. Dashes stay, so "1234-5678" becomes "****-5678".
    for (std::size_t i = 0; i + 4 < masked.size(); ++i)
        if (masked[i] != '-') masked[i] = '*';
    return masked;
}

bool AnalyticsService::Activate(std::string_view apiKey, bool firstLaunch) {
    if (!IsGuid(apiKey)) {
        Log::Error(apiKey.empty() ? std::string("Analytics: no API key is set")
                                  : "Analytics: the API key " + MaskedKey(apiKey) + " is not a valid key");
        return false;
    }
    s_active = true;
    const std::string masked = MaskedKey(apiKey);
    Log::Info("Analytics: activated with key " + masked +
              (firstLaunch ? " (first launch)" : " (update of an earlier installation)"));
    Append({{"activate", {{"key", masked}, {"firstLaunch", firstLaunch}}}});
    return true;
}

bool AnalyticsService::IsActive() { return s_active; }

void AnalyticsService::ReportEvent(std::string_view name, std::string_view parametersJson) {
    if (name.empty()) {
        Log::Error("Analytics: an event without a name was not reported");
        return;
    }
    nlohmann::json line = {{"event", std::string(name)}};
    std::string logged = "Analytics event: " + std::string(name);
    if (!parametersJson.empty()) {
        // With exceptions off, malformed text yields a discarded value, which is not an object
        // either, so it takes the same error branch as valid JSON such as [1].
        nlohmann::json parameters = nlohmann::json::parse(parametersJson, nullptr, false);
        if (parameters.is_object()) {
            line["parameters"] = parameters;
            logged += " " + parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } else {
            Log::Error("Analytics: the parameters of \"" + std::string(name) + "\" are not a JSON object: " +
                       std::string(parametersJson));
            line["rawParameters"] = std::string(parametersJson);
            logged += " " + std::string(parametersJson);
        }
    }
    Log::Info(logged);
    Append(std::move(line));
}

void AnalyticsService::Reset() { s_active = false; }

} // namespace Engine
