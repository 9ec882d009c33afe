#include "Engine/Core/Log.h"

#include <algorithm>

#include "Engine/Core/ConsoleText.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine {
namespace {

class ConsoleSink : public ILogSink {
public:
    ConsoleSink() : _logger(spdlog::stderr_color_st("engine")), _colours(ConsoleShowsColours()) {
        _logger->set_pattern("[%L] %v");
    }
    ~ConsoleSink() override { spdlog::drop("engine"); }

    void Write(const LogEntry& entry) override {
        const std::string text = ConsoleText(entry.message, _colours);
        switch (entry.level) {
        case LogLevel::Info: _logger->info("{}", text); break;
        case LogLevel::Warning: _logger->warn("{}", text); break;
        case LogLevel::Error: _logger->error("{}", text); break;
        }
    }

private:
    std::shared_ptr<spdlog::logger> _logger;
    bool _colours;
};

struct LogState {
    std::vector<std::shared_ptr<ILogSink>> sinks;
    std::shared_ptr<ILogSink> console;
    bool consoleEnabled = true;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogState& state = State();
    LogEntry entry{level, std::string(message), context};
    if (state.consoleEnabled) {
        if (!state.console) state.console = std::make_shared<ConsoleSink>();
        state.console->Write(entry);
    }
    // A sink may add or remove sinks while writing; walk a copy.
    const auto sinks = state.sinks;
    for (const auto& sink : sinks) sink->Write(entry);
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    if (sink) State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ResetSinks() {
    State().sinks.clear();
    State().consoleEnabled = true;
}

void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    out.reserve(_entries.size());
    for (const auto& e : _entries) out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : _entries)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(std::string_view message) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.message == message; });
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.level == level && e.message == message; });
}

} // namespace Engine
