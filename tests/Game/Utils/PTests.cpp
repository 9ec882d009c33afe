/*
 * Checks how the logging helper turns its argument forms into log entries. A message first, with
 * an optional context after it, is passed on unchanged; a caller first puts that object's class
 * name in front; an arbitrary object given to LogError is logged as text. Each test logs through
 * the static functions, and ExpectOnly examines the single captured entry and empties the log for
 * the next call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Utils/P.h"

using Engine::LogEntry;
using Engine::LogLevel;
using Game::P;

namespace Game::Meta {

class HeroStatsController : public Engine::Object {
public:
    void Start() { P::Log(this, "On start hero stats controller"); }
};

// Adds nothing but its type, so a prefix naming it can only come from the object's run-time type.
class SpecialController : public HeroStatsController {};

} // namespace Game::Meta

namespace {

// Gives type names with template arguments and an enclosing scope, both of which have to vanish
// from the prefix.
template <class T>
struct Wrapper {
    struct Inner {};
};

// Has no link to the engine's classes; its ToString is its only way to a text.
struct Reading {
    std::string ToString() const { return "reading 42"; }
};

class PTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::AddSink(_log); }
    // The log is static, so a sink left in it would go on receiving entries from later tests.
    void TearDown() override { Engine::Log::RemoveSink(_log); }

    // Clears the log only when exactly one entry was found. After a surplus entry the log stays
    // filled, so the following calls fail on the count too.
    void ExpectOnly(LogLevel level, const std::string& message, const Engine::Object* context) {
        ASSERT_EQ(_log->Entries().size(), 1u);
        const LogEntry& entry = _log->Entries()[0];
        EXPECT_EQ(entry.level, level);
        EXPECT_EQ(entry.message, message);
        EXPECT_EQ(entry.context, context);
        _log->Clear();
    }

    std::shared_ptr<Engine::LogCapture> _log = std::make_shared<Engine::LogCapture>();
};

} // namespace

TEST_F(PTest, PlainFormsForwardTheMessageAndContextUnchangedAtTheirLevel) {
    const Engine::Object context;
    P::Log("<color=#FF2400>save error</color>");
    ExpectOnly(LogLevel::Info, "<color=#FF2400>save error</color>", nullptr);
    P::Log("tied", &context);
    ExpectOnly(LogLevel::Info, "tied", &context);
    P::LogWarning("warn");
    ExpectOnly(LogLevel::Warning, "warn", nullptr);
    P::LogWarning("warn tied", &context);
    ExpectOnly(LogLevel::Warning, "warn tied", &context);
    P::LogError(std::string("error"));
    ExpectOnly(LogLevel::Error, "error", nullptr);
    P::LogError("error tied", &context);
    ExpectOnly(LogLevel::Error, "error tied", &context);
    // An empty message is still an entry and is not dropped.
    P::Log("");
    ExpectOnly(LogLevel::Info, "", nullptr);
    P::LogWarning("no context", nullptr);
    ExpectOnly(LogLevel::Warning, "no context", nullptr);
}

TEST_F(PTest, CallerFormsPrefixTheRunTimeClassNameUpperCased) {
    Game::Meta::HeroStatsController controller;
    // The controller is an Engine::Object, yet the entry has no context: a caller passed first
    // supplies only the prefix.
    controller.Start();
    ExpectOnly(LogLevel::Info, "HEROSTATSCONTROLLER: On start hero stats controller", nullptr);

    Game::Meta::SpecialController special;
    // The pointer's static type is the base class, but the prefix must name the derived one.
    const Game::Meta::HeroStatsController* asBase = &special;
    P::LogWarning(asBase, "from the base pointer");
    ExpectOnly(LogLevel::Warning, "SPECIALCONTROLLER: from the base pointer", nullptr);
    // With an empty message the prefix remains, including the colon and the space.
    P::LogError(&controller, "");
    ExpectOnly(LogLevel::Error, "HEROSTATSCONTROLLER: ", nullptr);

    const Wrapper<int>::Inner inner;
    P::Log(&inner, "nested in a template");
    ExpectOnly(LogLevel::Info, "INNER: nested in a template", nullptr);
    const Wrapper<Reading> wrapper;
    P::Log(&wrapper, "template");
    ExpectOnly(LogLevel::Info, "WRAPPER: template", nullptr);
}

TEST_F(PTest, LogErrorOfAnObjectLogsItsTextForm) {
    const Engine::Object context;
    // An exception is logged by its message, a type with ToString by that result and a number by
    // its digits; the context goes along unchanged.
    P::LogError(std::runtime_error("disk full"), &context);
    ExpectOnly(LogLevel::Error, "disk full", &context);
    P::LogError(Reading{}, nullptr);
    ExpectOnly(LogLevel::Error, "reading 42", nullptr);
    P::LogError(1.5f, &context);
    ExpectOnly(LogLevel::Error, "1.5", &context);
}
