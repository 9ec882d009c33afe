#include "Engine/Core/Log.h"

#include <algorithm>

#include "Engine/Core/ConsoleText.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine {
namespace {

class ConsoleSink : public ILogSink {
public:
    // Not in spdlog's registry: the registry is a static made after the log's state, so it is gone
    // by the time the state lets go of this sink at exit.
    ConsoleSink()
        : _logger(std::make_shared<spdlog::logger>("engine", std::make_shared<spdlog::sinks::stderr_color_sink_st>())),
          _colours(ConsoleShowsColours()) {
        _logger->set_pattern("[%L] %v");
        _text.reserve(256); // most lines fit, so the first long one does not grow it mid-frame
    }

    void Write(const LogLine& line) override {
        ConsoleText(line.message, _colours, _text);
        switch (line.level) {
        case LogLevel::Info: _logger->info("{}", _text); break;
        case LogLevel::Warning: _logger->warn("{}", _text); break;
        case LogLevel::Error: _logger->error("{}", _text); break;
        }
    }

private:
    std::shared_ptr<spdlog::logger> _logger;
    bool _colours;
    std::string _text; // reused for every line
};

using SinkList = std::vector<std::shared_ptr<ILogSink>>;

struct LogState {
    // Shared with the writes walking it: a change made while a write walks it copies it.
    std::shared_ptr<SinkList> sinks = std::make_shared<SinkList>();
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
    const LogLine line{level, message, context};
    if (state.consoleEnabled) {
        if (!state.console) state.console = std::make_shared<ConsoleSink>();
        state.console->Write(line);
    }
    if (state.sinks->empty()) return;
    // A sink may add or remove sinks while writing: this write goes on with the list it started with.
    const std::shared_ptr<const SinkList> sinks = state.sinks;
    for (const auto& sink : *sinks) sink->Write(line);
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

namespace {

// The sink list to change: the list itself unless a write is walking it.
SinkList& ChangeableSinks() {
    auto& sinks = State().sinks;
    if (sinks.use_count() > 1) sinks = std::make_shared<SinkList>(*sinks);
    return *sinks;
}

} // namespace

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    if (sink) ChangeableSinks().push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& sinks = ChangeableSinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ResetSinks() {
    ChangeableSinks().clear();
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
