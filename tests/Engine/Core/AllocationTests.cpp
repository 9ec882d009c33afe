#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/Signal.h"
#include "Support/AllocationCounter.h"

using Engine::Action;
using Engine::Log;
using Engine::Signal;

namespace {

struct Listener {
    int hits = 0;
    void Hit(int v) { hits += v; }
};

struct CountingSink : Engine::ILogSink {
    int lines = 0;
    void Write(const Engine::LogLine&) override { ++lines; }
};

} // namespace

// Raising, and subscribing then unsubscribing the same delegate, allocate nothing once the list has
// grown to its size: the list changes in place while no raise walks it.
TEST(SignalAllocations, RaiseAndSubscribeUnsubscribeAllocateNothing) {
    Listener listeners[4];
    Signal<int> signal;
    for (Listener& l : listeners) signal.Subscribe(Action<int>::Bind<&Listener::Hit>(&l));
    Listener extra;
    const auto callback = Action<int>::Bind<&Listener::Hit>(&extra);
    signal.Subscribe(callback); // grows the list to five once
    signal.Unsubscribe(callback);

    const long before = TestSupport::AllocationCounter::Total();
    for (int frame = 0; frame < 100; ++frame) {
        signal.Invoke(1);
        signal.Subscribe(callback);
        signal.Invoke(1);
        signal.Unsubscribe(callback);
    }
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    EXPECT_EQ(listeners[0].hits, 200);
    EXPECT_EQ(extra.hits, 100);
    EXPECT_EQ(signal.Count(), 4u);
}

// A line to the console and a sink allocates nothing once the buffers have grown: the line is not
// copied, and the sink list is walked, and a capture sink removed from it, without a copy.
TEST(LogAllocations, AConsoleLineAllocatesNothing) {
    Log::SetConsoleEnabled(true);
    auto counting = std::make_shared<CountingSink>();
    auto capture = std::make_shared<Engine::LogCapture>();
    Log::AddSink(counting);
    Log::AddSink(capture);
    Log::Info("<color=#1AFFC1>allocation check</color> warm-up line");
    Log::RemoveSink(capture);
    Log::AddSink(capture); // the list keeps its capacity
    Log::RemoveSink(capture);

    const long before = TestSupport::AllocationCounter::Total();
    for (int i = 0; i < 3; ++i) Log::Warning("<color=#FF2400>allocation check</color> line");
    const long allocations = TestSupport::AllocationCounter::Total() - before;
    Log::SetConsoleEnabled(false);
    Log::RemoveSink(counting);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(counting->lines, 4);
    ASSERT_EQ(capture->Entries().size(), 1u);
    EXPECT_EQ(capture->Entries()[0].message, "<color=#1AFFC1>allocation check</color> warm-up line");
}
