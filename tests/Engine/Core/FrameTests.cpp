/*
 * Checks the frame that Runtime::Step runs: the order of its phases, how scaled time is saved up
 * and spent in fixed steps, and what a reset restores. The tests watch from outside through
 * Runtime::Hooks and from inside through probe hooks. The clock, its settings and the
 * subscriptions are shared global state, and a reset clears them all, so settings and
 * subscriptions have to be made again after each Runtime::Reset.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

using namespace Engine;
using EngineTesting::Probe;
using Journal = std::vector<std::string>;

namespace {

class FrameTest : public EngineTesting::EngineTest {
protected:
    Journal journal;
};

TEST_F(FrameTest, PhasesAndHooksRunInTheFrameOrder) {
    auto go = GameObject::Create("a");
    auto probe = Probe::Add(go, "a", journal);
    auto& hooks = Runtime::Hooks();
    hooks.OnPhysics.Subscribe([&](float step) { journal.push_back("physics " + std::to_string(step)); });
    hooks.OnPhysicsCallbacks.Subscribe([&] { journal.push_back("contacts"); });
    hooks.OnInput.Subscribe([&] { journal.push_back("input"); });
    hooks.OnRoutines.Subscribe([&] { journal.push_back("routines"); });
    hooks.OnTasks.Subscribe([&] { journal.push_back("tasks"); });
    hooks.OnTweens.Subscribe([&] { journal.push_back("tweens"); });
    hooks.OnRender.Subscribe([&] { journal.push_back(IsAlive(go) ? "render alive" : "render destroyed"); });
    // Requested in the last tick of the frame, the destroy still runs before rendering, so the
    // render hook already sees the object as dead.
    probe->onHook = [&](Probe&, const std::string& hook) {
        if (hook == "LateUpdate") Destroy(go);
    };
    journal.clear();
    // 0.04 s holds two default steps of 0.02 s, so FixedUpdate, physics and contacts run twice, as
    // whole rounds, before input is handled once.
    Step(0.04f);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "physics 0.020000", "contacts", "a.FixedUpdate",
                                "physics 0.020000", "contacts", "input", "a.Update", "routines", "tasks", "tweens",
                                "a.LateUpdate", "a.OnDisable", "a.OnDestroy", "render destroyed"}));
}

// One row: run this many frames of this length and count the fixed steps. With a 0.02 s step, five
// frames of 0.01 s give 0.05 s, which is 2 steps with 0.01 s left over.
struct FixedCase {
    float fixedStep;
    float frame;
    int frames;
    int expectedSteps;
};

TEST_F(FrameTest, FixedStepsComeFromTheAccumulatedScaledTime) {
    // The last two rows differ by one frame: 0.09 s is short of a 0.1 s step, 0.12 s pays for one.
    // A step of zero means no fixed steps at all.
    const FixedCase cases[] = {
        {0.02f, 0.02f, 5, 5},     {0.02f, 0.01f, 5, 2},    {0.02f, 0.05f, 2, 5},
        {0.02f, 1.0f / 60.0f, 60, 50}, {0.0f, 0.02f, 5, 0},   {0.1f, 0.03f, 3, 0},
        {0.1f, 0.03f, 4, 1},
    };
    for (const FixedCase& c : cases) {
        // Drops the previous row's leftover time and its subscription, which points to that row's
        // counter. It also restores the default step, so the row's own step is set afterwards.
        Runtime::Reset();
        Time::SetFixedDeltaTime(c.fixedStep);
        int steps = 0;
        Runtime::Hooks().OnPhysics.Subscribe([&](float) { ++steps; });
        for (int i = 0; i < c.frames; ++i) Runtime::Step(c.frame);
        EXPECT_EQ(steps, c.expectedSteps) << c.fixedStep << " step, " << c.frames << " frames of " << c.frame;
        // Fixed time counts whole steps only; time still waiting for a step is not in it.
        EXPECT_FLOAT_EQ(Time::FixedTime(), c.fixedStep * static_cast<float>(c.expectedSteps));
    }
}

TEST_F(FrameTest, TimeScaleZeroFreezesScaledTimeOnly) {
    Step(0.1f);
    Time::SetTimeScale(0.0f);
    int fixedSteps = 0;
    // Subscribed after the first frame, so the five steps of that frame are not counted.
    Runtime::Hooks().OnPhysics.Subscribe([&](float) { ++fixedSteps; });
    Steps(3, 0.5f);
    EXPECT_EQ(fixedSteps, 0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    // Unscaled time goes on while frozen: 0.1 + 3 * 0.5 = 1.6, whereas game time stays at 0.1.
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.6f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 1.6f);
    EXPECT_EQ(Time::FrameCount(), 4);

    Time::SetTimeScale(2.0f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.3f);
    // At double speed 0.1 s becomes 0.2 s, which is ten steps of 0.02 s; the frozen frames left
    // nothing to catch up.
    EXPECT_EQ(fixedSteps, 10);
}

TEST_F(FrameTest, InsideAFixedStepDeltaAndTimeAreTheFixedOnes) {
    auto go = GameObject::Create("a");
    auto probe = Probe::Add(go, "a", journal);
    std::vector<float> seen;
    probe->onHook = [&](Probe&, const std::string& hook) {
        if (hook == "FixedUpdate") {
            EXPECT_TRUE(Time::InFixedTimeStep());
            seen.push_back(Time::DeltaTime());
            seen.push_back(Time::GameTime());
        } else if (hook == "Update") {
            EXPECT_FALSE(Time::InFixedTimeStep());
            seen.push_back(Time::DeltaTime());
            seen.push_back(Time::GameTime());
        }
    };
    // One 0.02 s step fits into this frame. Inside it both values read 0.02, then Update sees the
    // whole frame's 0.03.
    Step(0.03f);
    EXPECT_EQ(seen, (std::vector<float>{0.02f, 0.02f, 0.03f, 0.03f}));
}

TEST_F(FrameTest, MaximumDeltaCapsScaledTimeAndBadSettingsThrow) {
    Time::SetMaximumDeltaTime(0.1f);
    // The cap cuts the scaled delta to 0.1 s, and the fixed steps are paid from that capped time,
    // while the unscaled delta keeps the full second.
    Step(1.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedTime(), 0.1f);

    EXPECT_THROW(Time::SetTimeScale(-1.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetFixedDeltaTime(-0.02f), ArgumentOutOfRangeException);
    EXPECT_THROW(Runtime::Step(-0.1f), ArgumentOutOfRangeException);
    EXPECT_EQ(Time::TargetFrameRate(), -1);
    Time::SetTargetFrameRate(59);
    EXPECT_EQ(Time::TargetFrameRate(), 59);
    Runtime::Reset();
    EXPECT_EQ(Time::TargetFrameRate(), -1);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(FrameTest, AFrameCatchesUpAtMostTenSecondsOfFixedSteps) {
    int steps = 0;
    Runtime::Hooks().OnPhysics.Subscribe([&](float) { ++steps; });
    Step(1000.0f);
    // The limit is 10 s of steps, 10 / 0.02 = 500, although DeltaTime still reports the full 1000
    // s.
    ASSERT_EQ(steps, 500);
    EXPECT_FLOAT_EQ(Time::FixedTime(), 10.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1000.0f);
    // Past about 1.8e14 s a fixed step no longer changes the sum: the frame must still end.
    steps = 0;
    Step(1e15f);
    EXPECT_EQ(steps, 500);
    // The time left over is not carried into the next frame's catch-up.
    steps = 0;
    Step(0.02f);
    EXPECT_EQ(steps, 1);
    // A step longer than the cap still runs once its time is there.
    Runtime::Reset();
    Runtime::Hooks().OnPhysics.Subscribe([&](float) { ++steps; });
    Time::SetFixedDeltaTime(20.0f);
    steps = 0;
    // One 20 s step is due even though it is longer than the 10 s limit; the remaining 5 s are too
    // short for another.
    Step(25.0f);
    EXPECT_EQ(steps, 1);
}

TEST_F(FrameTest, StepInsideAFrameThrowsAndIsLogged) {
    auto go = GameObject::Create("a");
    auto probe = Probe::Add(go, "a", journal);
    probe->onHook = [&](Probe&, const std::string& hook) {
        // The nested call throws into the hook, where the exception is caught and logged, and the
        // outer frame still closes properly.
        if (hook == "Update") Runtime::Step(0.02f);
    };
    Step();
    EXPECT_EQ(log->Messages(LogLevel::Error), (std::vector<std::string>{"Runtime::Step called inside a frame."}));
    EXPECT_FALSE(Runtime::InFrame());
}

TEST_F(FrameTest, ServicesLiveUntilReset) {
    struct Counter : Object {
        int count = 0;
    };
    auto first = Runtime::GetService<Counter>();
    first->count = 3;
    EXPECT_EQ(Runtime::GetService<Counter>(), first);
    Runtime::Reset();
    // The test still holds the old counter with its 3, so reading 0 means the reset made way for a
    // new instance.
    EXPECT_EQ(Runtime::GetService<Counter>()->count, 0);
}

} // namespace
