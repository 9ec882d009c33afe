/*
 * Checks in which frame each kind of wait resumes, and what happens to tasks that fail, are reset
 * or run for long. Most tests start a small coroutine that notes the frame number before and after
 * its wait, then step frames of a known length and compare the numbers. Frame 0 is the time before
 * the first step, so a pair such as 0 and 3 means the wait began in the test body and ended in the
 * third step.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Awaitables.h"
#include "Support/AllocationCounter.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

class AwaitableTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedDeltaTime(0.0f);
    }
};

// Records the frame in which each step ran.
struct Frames {
    std::vector<std::int64_t> at;
    void Mark() { at.push_back(Time::FrameCount()); }
};

// The task starts running inside the call, so the first mark is the caller's frame. The wait is
// copied into the coroutine frame, but frames is only referenced and has to outlive the task.
template <class Wait>
Task<> WaitThenMark(Wait wait, Frames& frames) {
    frames.Mark();
    co_await wait;
    frames.Mark();
}

// Makes a component that runs `body` in its first Update.
class UpdateHook : public Component {
public:
    std::function<void()> body;

protected:
    void Update() override {
        // Empties body before running it, so the hook fires once and later updates find nothing to
        // call.
        if (body) std::exchange(body, nullptr)();
    }
};

} // namespace

TEST_F(AwaitableTest, ScaledDelaysFreezeAtTimeScaleZeroWhileRealtimeDelaysRunOn) {
    Frames scaled, realtime;
    Task<> a = WaitThenMark(WaitForSeconds(0.3f), scaled);
    Task<> b = WaitThenMark(WaitForSecondsRealtime(0.3f), realtime);
    // Set before the first step, so none of the five frames adds to the scaled wait.
    Time::SetTimeScale(0.0f);
    Steps(5, 0.1f); // frames 1..5
    EXPECT_FALSE(a.IsDone());
    EXPECT_TRUE(b.IsDone());
    EXPECT_EQ(realtime.at, (std::vector<std::int64_t>{0, 3})); // 0.1 + 0.1 + 0.1 reaches 0.3

    Time::SetTimeScale(1.0f);
    Steps(2, 0.1f); // frames 6, 7: 0.2 s of game time
    EXPECT_FALSE(a.IsDone());
    Step(0.1f); // frame 8 reaches 0.3
    EXPECT_TRUE(a.IsDone());
    EXPECT_EQ(scaled.at, (std::vector<std::int64_t>{0, 8}));
}

TEST_F(AwaitableTest, DelaysFollowTheTimeScale) {
    Frames frames;
    Time::SetTimeScale(2.0f);
    Task<> task = WaitThenMark(WaitForSeconds(1.0f), frames);
    // Each frame counts 0.2 s of game time at scale 2: four give 0.8, the fifth reaches 1.0.
    Steps(4, 0.1f);
    EXPECT_FALSE(task.IsDone());
    Step(0.1f);
    EXPECT_EQ(frames.at, (std::vector<std::int64_t>{0, 5}));
}

TEST_F(AwaitableTest, ZeroWaitsAndHoldingConditionsContinueInsideTheCall) {
    Frames frames;
    EXPECT_TRUE(WaitThenMark(WaitForSeconds(0.0f), frames).IsDone());
    EXPECT_TRUE(WaitThenMark(WaitForSeconds(-1.0f), frames).IsDone());
    EXPECT_TRUE(WaitThenMark(WaitForSecondsRealtime(0.0f), frames).IsDone());
    EXPECT_TRUE(WaitThenMark(WaitUntil([] { return true; }), frames).IsDone());
    // None of these waits was ever registered with the scheduler, since their coroutines did not
    // suspend.
    EXPECT_EQ(TaskScheduler::WaitingCount(), 0u);
}

TEST_F(AwaitableTest, NextFrameResumesInTheFollowingFrameWhereverTheWaitBegan) {
    Frames between;
    Task<> a = WaitThenMark(NextFrame(), between);
    Time::SetTimeScale(0.0f); // frames are counted whatever the time scale
    Step();
    EXPECT_EQ(between.at, (std::vector<std::int64_t>{0, 1}));

    // Begun in frame 2's update, before its routine phase: resumes in frame 3, not 2.
    Frames inUpdate;
    Task<> b;
    auto hook = GameObject::Create("hook")->AddComponent<UpdateHook>();
    // Starts the wait from inside Update; b is declared outside because the task has to outlive
    // the hook's call.
    hook->body = [&] { b = WaitThenMark(NextFrame(), inUpdate); };
    Step();
    Step();
    EXPECT_EQ(inUpdate.at, (std::vector<std::int64_t>{2, 3}));
}

TEST_F(AwaitableTest, WaitUntilTestsOncePerFrameAndPassesThePredicatesException) {
    int tests = 0;
    bool open = false;
    Frames frames;
    Task<> task = WaitThenMark(WaitUntil([&] {
                                   ++tests;
                                   return open;
                               }),
                               frames);
    EXPECT_EQ(tests, 1); // tested at once
    Steps(3);
    // One test in the call plus one in each of the three frames.
    EXPECT_EQ(tests, 4);
    open = true;
    Step();
    EXPECT_EQ(frames.at, (std::vector<std::int64_t>{0, 4}));

    bool armed = false;
    // The predicate must pass quietly when first tested in the call, so that the throw comes from
    // a later frame and has to travel through the scheduler into the task.
    Task<> failing = WaitThenMark(WaitUntil([&] {
                                      if (armed) throw std::runtime_error("bad test");
                                      return false;
                                  }),
                                  frames);
    armed = true;
    Step();
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(AwaitableTest, SceneLoadsAreAwaitedToTheirScene) {
    SceneManager::SetBuildList({{"Boot", ""}, {"Menu", ""}});
    // The name is taken by value because the coroutine outlives the call, and nothing is captured
    // because captures live in the lambda object and not in the coroutine frame.
    auto load = [](std::string name) -> Task<std::string> {
        std::shared_ptr<Scene> scene = co_await SceneManager::LoadSceneAsync(name);
        co_return scene ? scene->Name() : "none";
    };
    Task<std::string> task = load("Menu");
    EXPECT_FALSE(task.IsDone()); // completes at the end of a frame, never in the call
    Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "Menu");

    // A scene the build does not hold gives no operation: the awaiter gets the exception.
    Task<std::string> missing = load("Nowhere");
    // No step is needed: the failure is already in the task when the call returns.
    EXPECT_THROW(missing.Result(), NullReferenceException);
}

TEST_F(AwaitableTest, ARuntimeResetStopsDetachedWaitingTasks) {
    int resumed = 0;
    auto wait = [](int& count) -> Task<> {
        co_await WaitForSeconds(1.0f);
        ++count;
    };
    // The returned task is dropped at once, which detaches it: it goes on waiting with no owner.
    wait(resumed);
    wait(resumed);
    EXPECT_EQ(TaskScheduler::DetachedCount(), 2u);
    Runtime::Reset();
    EXPECT_EQ(TaskScheduler::DetachedCount(), 0u);
    EXPECT_EQ(TaskScheduler::WaitingCount(), 0u);
    Time::SetFixedDeltaTime(0.0f);
    // Ten seconds of frames, far beyond the one-second wait, would resume any task that had
    // survived.
    Steps(100, 0.1f);
    EXPECT_EQ(resumed, 0);
}

TEST_F(AwaitableTest, WaitingFramesAllocateNothingOnceRunning) {
    bool stop = false;
    int loops = 0;
    auto loop = [](bool& done, int& count) -> Task<> {
        WaitForSecondsRealtime tick(0.05f); // a wait object kept and awaited again
        while (!done) {
            co_await NextFrame();
            co_await tick;
            // The condition always holds, so this wait continues without suspending.
            co_await WaitUntil([&count] { return count >= 0; });
            ++count;
        }
    };
    Task<> a = loop(stop, loops);
    Task<> b = loop(stop, loops);
    // Warm-up: allocations made by the first passes must happen before the baseline is read.
    Steps(10, 0.05f);
    const long before = TestSupport::AllocationCounter::Total();
    Steps(50, 0.05f);
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    // Guards against an empty success: without it the test would also pass if the loops had
    // stalled. Both tasks add to this count.
    EXPECT_GT(loops, 20);
    stop = true;
    // Leaves time to finish the pass under way, since stop is read only at the top of the loop.
    Steps(3, 0.05f);
    EXPECT_TRUE(a.IsDone() && b.IsDone());
}
