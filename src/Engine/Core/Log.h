#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// A line as the sinks see it: the text is the writer's and lives only during Write, so a sink
// that keeps lines copies it (LogEntry).
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string_view message;
    // The scene object or other object the line is about, when the caller gave one.
    const Object* context = nullptr;
};

// A kept line.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    const Object* context = nullptr;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

// The engine's log. Lines go to every sink; with no sink installed they go to the console.
// A line allocates nothing once the console's buffers have grown to it.
class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // Back to the console sink only.
    static void ResetSinks();
    // Keep the console sink out (tests capture instead).
    static void SetConsoleEnabled(bool enabled);
};

// Keeps every line written while it is installed; tests assert exact texts on it.
class LogCapture : public ILogSink {
public:
    void Write(const LogLine& line) override { _entries.push_back({line.level, std::string(line.message), line.context}); }

    const std::vector<LogEntry>& Entries() const { return _entries; }
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view message) const;
    bool Contains(LogLevel level, std::string_view message) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
};

} // namespace Engine
