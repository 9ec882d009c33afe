/*
 * Drives the timer, countdown, period and stopwatch with chosen tick lengths and checks time,
 * progress and the exact order of events. Events turns each notification into text, and Take
 * empties the record so that every step is compared on its own. Timer and Countdown share one rule
 * that many cases rest on: the tick that reaches or passes the end only reports time and progress,
 * and completion comes from a tick that finds the end already reached. Period and Stopwatch follow
 * rules of their own for clamping and event order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Plugins/Corvel/Elements/Time/Countdown.h"
#include "Plugins/Corvel/Elements/Time/Period.h"
#include "Plugins/Corvel/Elements/Time/Stopwatch.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"

using namespace Corvel::Elements;

namespace {

// Records every event of a time keeper as "name" or "name(value)".
struct Events {
    std::vector<std::string> list;

    void Add(const std::string& e) { list.push_back(e); }
    void Add(const std::string& name, float v) {
        // A stream prints six significant digits without trailing zeros, so 0.6f becomes "0.6" and
        // small rounding errors do not show in the expected strings.
        std::ostringstream s;
        s << name << '(' << v << ')';
        list.push_back(s.str());
    }
    // Returns the events so far and leaves the list empty for the next step.
    std::vector<std::string> Take() { return std::exchange(list, {}); }

    void Watch(IPlayable& p) {
        p.OnStarted.Subscribe([this] { Add("started"); });
        p.OnStopped.Subscribe([this] { Add("stopped"); });
    }
    void Watch(ITimeable& t) { t.OnTimeChanged.Subscribe([this](float v) { Add("time", v); }); }
    // Also subscribes to the time event through the base interface, so a caller must not watch
    // ITimeable separately or each time event would be recorded twice.
    void Watch(IProgressable& p) {
        Watch(static_cast<ITimeable&>(p));
        p.OnProgressChanged.Subscribe([this](float v) { Add("progress", v); });
        p.OnDurationChanged.Subscribe([this](float v) { Add("duration", v); });
    }
    void Watch(IResetable& r) { r.OnReset.Subscribe([this] { Add("reset"); }); }
    void Watch(ICompletable& c) { c.OnCompleted.Subscribe([this] { Add("completed"); }); }

    // The casts are needed because a Timer converts to several of these interfaces and a plain
    // Watch(t) would be ambiguous. The order of these calls does not matter: the events are
    // separate, so the timer alone decides their sequence.
    void WatchTimer(Timer& t) {
        Watch(static_cast<IPlayable&>(t));
        Watch(static_cast<IProgressable&>(t));
        Watch(static_cast<IResetable&>(t));
        Watch(static_cast<ICompletable&>(t));
        t.OnSecondPassed.Subscribe([this] { Add("second"); });
    }
    void WatchCountdown(Countdown& c) {
        Watch(static_cast<IPlayable&>(c));
        Watch(static_cast<IProgressable&>(c));
        Watch(static_cast<IResetable&>(c));
        Watch(static_cast<ICompletable&>(c));
    }
};

using Seq = std::vector<std::string>;

} // namespace

TEST(Timer, CountsUpAndCompletesOnTheTickAfterReachingItsDuration) {
    Timer timer(2.0f, true);
    Events e;
    e.WatchTimer(timer);
    timer.Tick(1.0f);
    EXPECT_EQ(e.Take(), (Seq{"second", "time(1)", "progress(0.5)"}));
    timer.Tick(1.0f);
    EXPECT_EQ(e.Take(), (Seq{"second", "time(2)", "progress(1)"}));
    // The end is reached but not yet handled: the timer counts as completed and is still playing
    // until the next tick.
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_TRUE(timer.IsPlaying());
    timer.Tick(1.0f);
    // The completing tick adds no time and raises neither "time" nor "stopped", although the timer
    // is no longer playing afterwards.
    EXPECT_EQ(e.Take(), Seq{"completed"});
    EXPECT_FALSE(timer.IsPlaying());
    EXPECT_TRUE(timer.IsIdle());
    EXPECT_EQ(timer.GetTime(), 2.0f);
    timer.Tick(1.0f);
    EXPECT_TRUE(e.Take().empty());
}

TEST(Timer, CrossingTickReportsProgressPastOne) {
    Timer timer(1.0f, true);
    Events e;
    e.WatchTimer(timer);
    timer.Tick(0.6f);
    timer.Tick(0.6f);
    // 0.6 + 0.6 = 1.2 is reported as it is, without clamping to the duration. The second event
    // comes before the time event of the same tick.
    EXPECT_EQ(e.Take(), (Seq{"time(0.6)", "progress(0.6)", "second", "time(1.2)", "progress(1.2)"}));
    timer.Tick(0.6f);
    EXPECT_EQ(e.Take(), Seq{"completed"});
}

TEST(Timer, SecondEventAtMostOncePerTick) {
    Timer timer(100.0f, true);
    int seconds = 0;
    timer.OnSecondPassed.Subscribe([&] { ++seconds; });
    // The tick covers three full seconds but raises one event and keeps 2.5. The two empty ticks
    // then raise one each, leaving 0.5, which is too little for a fourth.
    timer.Tick(3.5f);
    EXPECT_EQ(seconds, 1);
    timer.Tick(0.0f);
    timer.Tick(0.0f);
    EXPECT_EQ(seconds, 3);
    timer.Tick(0.0f);
    EXPECT_EQ(seconds, 3);
}

// Reset drops the partial second too: after a reset the next second event comes a full
// second of ticking later, not early.
TEST(Timer, ResetStartsTheSecondCountAfresh) {
    Timer timer(100.0f, true);
    int seconds = 0;
    timer.OnSecondPassed.Subscribe([&] { ++seconds; });
    timer.Tick(0.9f);
    // Drops the 0.9. The next ticks give 0.5 + 0.4 = 0.9, which StopAndReset drops again, so only
    // 0.9 + 0.1 at the end makes a full second.
    timer.ResetAndStart();
    timer.Tick(0.5f);
    EXPECT_EQ(seconds, 0);
    timer.Tick(0.4f);
    timer.StopAndReset();
    timer.Start();
    timer.Tick(0.9f);
    EXPECT_EQ(seconds, 0);
    timer.Tick(0.1f);
    EXPECT_EQ(seconds, 1);
}

TEST(Timer, ZeroDurationCompletesOnTheFirstTick) {
    Timer timer(0.0f, true);
    EXPECT_EQ(timer.GetProgress(), 0.0f); // never NaN
    timer.SetTime(0.0f);
    EXPECT_EQ(timer.GetProgress(), 0.0f);
    Events e;
    e.WatchTimer(timer);
    // Time 0 already equals the duration, so the first tick completes without a time event.
    timer.Tick(0.1f);
    EXPECT_EQ(e.Take(), Seq{"completed"});
}

TEST(Timer, SettersClampAndIgnoreNonChanges) {
    Timer timer(3.0f, false);
    Events e;
    e.WatchTimer(timer);
    // SetTime cuts 5 down to 3 but ignores -1, and writing the current 3 raises nothing.
    // SetDuration ignores an equal, negative or NaN value, and its change to 6 raises no progress
    // event. SetProgress clamps to 0 and 1 and raises both events on every call, so the repeated
    // -1 appears twice.
    timer.SetTime(5.0f);
    timer.SetTime(3.0f);
    timer.SetTime(-1.0f);
    EXPECT_EQ(timer.GetTime(), 3.0f);
    timer.SetDuration(3.0f);
    timer.SetDuration(-2.0f);
    timer.SetDuration(NAN);
    timer.SetDuration(6.0f);
    timer.SetProgress(-1.0f);
    timer.SetProgress(-1.0f);
    timer.SetProgress(2.0f);
    EXPECT_EQ(e.Take(), (Seq{"time(3)", "progress(1)", "duration(6)", "time(0)", "progress(0)", "time(0)",
                             "progress(0)", "time(6)", "progress(1)"}));
    EXPECT_FALSE(timer.IsPlaying());
}

TEST(Timer, StartStopAndResetEvents) {
    Timer timer(1.0f, false);
    Events e;
    e.WatchTimer(timer);
    // Stopping a stopped timer and starting a running one raise nothing. Reset is raised every
    // time, so ResetAndStart on a running timer gives only "reset", and the second StopAndReset
    // gives "reset" without "stopped".
    timer.Stop();
    timer.Start();
    timer.Start();
    timer.ResetAndStart();
    timer.StopAndReset();
    timer.StopAndReset();
    EXPECT_EQ(e.Take(), (Seq{"started", "reset", "stopped", "reset", "reset"}));
}

TEST(Timer, CompletionCallbackCanRestartAtOnce) {
    Timer timer(1.0f, true);
    Events e;
    // Subscribed before the recorder, so the restart runs first and "completed" is noted last.
    // "started" appears because the timer had already stopped when it raised completion, and the
    // restart is not undone after the callback.
    timer.OnCompleted.Subscribe([&] { timer.ResetAndStart(); });
    e.WatchTimer(timer);
    timer.Tick(1.0f);
    e.Take();
    timer.Tick(1.0f);
    EXPECT_EQ(e.Take(), (Seq{"reset", "started", "completed"}));
    EXPECT_TRUE(timer.IsPlaying());
    EXPECT_EQ(timer.GetTime(), 0.0f);
}

TEST(Countdown, CountsDownAndCompletes) {
    Countdown countdown(1.0f, true);
    countdown.SetTime(0.3f);
    Events e;
    e.WatchCountdown(countdown);
    // 0.3 - 0.5 = -0.2, and progress is 1 - (-0.2) / 1 = 1.2; neither is clamped on this tick. The
    // values are compared with a margin because of float rounding.
    countdown.Tick(0.5f);
    ASSERT_EQ(e.list.size(), 2u);
    EXPECT_NEAR(countdown.GetTime(), -0.2f, 1e-6f);
    EXPECT_NEAR(countdown.GetProgress(), 1.2f, 1e-6f);
    e.Take();
    countdown.Tick(0.5f);
    EXPECT_EQ(e.Take(), Seq{"completed"});
    // Completion sets the overshot time back to 0 without raising a time event.
    EXPECT_EQ(countdown.GetTime(), 0.0f);
    EXPECT_FALSE(countdown.IsPlaying());
    EXPECT_TRUE(countdown.IsCompleted());
}

TEST(Countdown, ZeroDurationAndProgress) {
    Countdown zero(0.0f, true);
    EXPECT_EQ(zero.GetProgress(), 0.0f);
    Events e;
    e.WatchCountdown(zero);
    zero.Tick(0.1f);
    EXPECT_EQ(e.Take(), Seq{"completed"});

    Countdown c(10.0f, false);
    e.WatchCountdown(c);
    // Clamped to 1, which means time 0 for a countdown; the repeated call raises both events
    // again.
    c.SetProgress(1.5f);
    c.SetProgress(1.5f);
    EXPECT_EQ(e.Take(), (Seq{"time(0)", "progress(1)", "time(0)", "progress(1)"}));
    c.Reset();
    EXPECT_EQ(c.GetTime(), 10.0f);
    // Only the duration changes; the time stays at 10. The tick then gives 9, and progress is 1 -
    // 9 / 5 = -0.8.
    c.SetDuration(5.0f);
    EXPECT_EQ(e.Take(), (Seq{"reset", "duration(5)"}));
    c.Start();
    c.Tick(1.0f);
    EXPECT_EQ(e.Take(), (Seq{"started", "time(9)", "progress(-0.8)"}));
}

TEST(Period, RaisesOncePerTickAndKeepsTheExcess) {
    Period period(1.0f);
    period.Start();
    std::vector<int> hits;
    int tick = 0;
    period.OnPeriod.Subscribe([&] { hits.push_back(tick); });
    // The time runs 0.4, 0.8, 1.2: a hit on tick 3 keeps 0.2. Then 0.6 and 1.0 give the hit on
    // tick 5 with nothing left over.
    for (tick = 1; tick <= 5; ++tick) period.Tick(0.4f);
    EXPECT_EQ(hits, (std::vector<int>{3, 5}));
    EXPECT_EQ(period.GetTime(), 0.0f);

    Period big(1.0f);
    big.Start();
    int count = 0;
    big.OnPeriod.Subscribe([&] { ++count; });
    // One event per tick, however long: 2.5 - 1 leaves 1.5, above the duration, so even an empty
    // tick raises the next event and leaves 0.5.
    big.Tick(2.5f);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(big.GetTime(), 1.5f);
    big.Tick(0.0f);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(big.GetTime(), 0.5f);
}

TEST(Period, WarnsWhenTickedStoppedAndSettersFollowTheRules) {
    auto capture = std::make_shared<Engine::LogCapture>();
    Engine::Log::AddSink(capture);
    Period period(2.0f);
    period.Tick(1.0f);
    period.Tick(1.0f);
    // Removed before the checks, so the later calls are not captured and the sink does not stay
    // registered.
    Engine::Log::RemoveSink(capture);
    EXPECT_EQ(capture->Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{"Period is not playing!", "Period is not playing!"}));
    EXPECT_EQ(period.GetTime(), 0.0f);

    Events e;
    e.Watch(static_cast<IProgressable&>(period));
    // 3 is cut to 2, the repeated 2 and the -1 are ignored, and a progress of 0.25 means time 0.5.
    // SetTime raises no progress event here, though SetProgress raises both.
    period.SetTime(3.0f);
    period.SetTime(2.0f);
    period.SetTime(-1.0f);
    period.SetProgress(0.25f);
    EXPECT_EQ(e.Take(), (Seq{"time(2)", "time(0.5)", "progress(0.25)"}));
}

TEST(Period, CallbackChangesAreReadBeforeTheWrap) {
    Period period(1.0f);
    period.Start();
    period.OnPeriod.Subscribe([&] { period.SetDuration(0.5f); });
    period.Tick(1.25f);
    // The callback has already halved the duration when the excess is worked out: 1.25 - 0.5 =
    // 0.75. With the old duration it would be 0.25.
    EXPECT_EQ(period.GetTime(), 0.75f);
}

TEST(Stopwatch, TimeEventThenSecondEvent) {
    Stopwatch watch;
    watch.Start();
    Events e;
    e.Watch(static_cast<ITimeable&>(watch));
    e.Watch(static_cast<IResetable&>(watch));
    watch.OnSecondPassed.Subscribe([&] { e.Add("second"); });
    watch.Tick(0.6f);
    watch.Tick(0.6f);
    // The time event comes before the second event, the reverse of the timer's order.
    EXPECT_EQ(e.Take(), (Seq{"time(0.6)", "time(1.2)", "second"}));
    EXPECT_TRUE(watch.IsPlay());
    EXPECT_FLOAT_EQ(watch.CurrentTime(), 1.2f);

    // A negative time is cut to 0 here, where the timer ignores it. The repeated call changes
    // nothing, and Reset still raises its event at time 0 and leaves the stopwatch running.
    watch.SetTime(-5.0f);
    watch.SetTime(-5.0f);
    watch.Reset();
    EXPECT_EQ(e.Take(), (Seq{"time(0)", "reset"}));
    EXPECT_TRUE(watch.IsPlaying());
}

// Reset drops the partial second, as for the timer.
TEST(Stopwatch, ResetStartsTheSecondCountAfresh) {
    Stopwatch watch;
    watch.Start();
    int seconds = 0;
    watch.OnSecondPassed.Subscribe([&] { ++seconds; });
    watch.Tick(0.9f);
    // Without dropping the 0.9, the next tick would reach 1.4 and raise the event too early.
    // Afterwards 0.5 + 0.5 makes exactly one second.
    watch.Reset();
    watch.Tick(0.5f);
    EXPECT_EQ(seconds, 0);
    watch.Tick(0.5f);
    EXPECT_EQ(seconds, 1);
}
