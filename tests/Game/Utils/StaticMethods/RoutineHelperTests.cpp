/*
 * Checks the frame and second waits of RoutineHelper, its manually started routines and the life
 * of the object that runs them. Actions from Mark log the frame in which they ran, and Step or
 * Steps moves the engine on, so the expected values are frame numbers counted from 0. Routines
 * hang on one runner object in the current scene and are lost when that scene unloads.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Support/EngineTest.h"

using namespace Engine;
using ZARN::StaticMethods::RoutineHelper;

namespace {

class RoutineHelperTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedDeltaTime(0.0f);
    }

    // The frame in which each action ran.
    std::vector<std::int64_t> ran;
    // The frame is read when the action runs, not when Mark is called. The action holds the
    // fixture's pointer, so it must not outlive the test.
    Action<> Mark() {
        return [this] { ran.push_back(Time::FrameCount()); };
    }
};

} // namespace

TEST_F(RoutineHelperTest, FrameWaitsCountFramesWhateverTheTimeScale) {
    Time::SetTimeScale(0.0f);
    RoutineHelper::WaitForFrame(Mark(), 0);
    EXPECT_EQ(ran, std::vector<std::int64_t>{0}); // inside the call

    RoutineHelper::WaitForFrame(Mark(), 2);
    std::vector<int> data;
    // Unlike the form above, a count of 0 does not run inside the call; the value 7 arrives after
    // one Step.
    RoutineHelper::WaitForFrame<int>([&](int v) { data.push_back(v); }, 7, 0);
    EXPECT_TRUE(data.empty()); // 0 counts as 1 for the argument form
    Step();
    EXPECT_EQ(data, std::vector<int>{7});
    EXPECT_EQ(ran.size(), 1u);
    Step();
    // The wait of 2 asked for in frame 0 ends in frame 2, even with the time scale at 0.
    EXPECT_EQ(ran, (std::vector<std::int64_t>{0, 2}));
}

TEST_F(RoutineHelperTest, SecondWaitsStandStillWhilePaused) {
    Time::SetTimeScale(0.0f);
    RoutineHelper::WaitForSecond(Mark(), 1.0f);
    Steps(30, 0.1f);
    EXPECT_TRUE(ran.empty());
    Time::SetTimeScale(1.0f);
    // The 30 paused frames added nothing. Nine steps give 0.9 s, short of 1.0; the tenth completes
    // it in frame 30 + 10 = 40.
    Steps(9, 0.1f);
    EXPECT_TRUE(ran.empty());
    Step(0.1f);
    EXPECT_EQ(ran, std::vector<std::int64_t>{40});

    RoutineHelper::WaitForSecond(Mark(), 0.0f); // a routine's wait ends in a later frame
    EXPECT_EQ(ran.size(), 1u);
    Step();
    EXPECT_EQ(ran.back(), 41);
}

TEST_F(RoutineHelperTest, OneRunnerUntilItsSceneUnloadsDroppingWhatWasPending) {
    SceneManager::SetBuildList({{"First", ""}, {"Second", ""}});
    ASSERT_TRUE(SceneManager::LoadScene(0));
    // Both waits are left pending on purpose-made long terms, and they share one runner, which
    // therefore counts two routines.
    RoutineHelper::WaitForSecond(Mark(), 1.0f);
    RoutineHelper::WaitForFrame(Mark(), 3);
    auto runners = FindObjectsOfType<RoutineHelper>();
    ASSERT_EQ(runners.size(), 1u);
    EXPECT_EQ(runners[0]->GameObject()->Name(), RoutineHelper::OBJECT_NAME);
    EXPECT_EQ(runners[0]->GameObject()->Scene()->Name(), "First");
    EXPECT_EQ(runners[0]->RoutineCount(), 2u);

    ASSERT_TRUE(SceneManager::LoadScene(1));
    // At 0.1 s a step this is 10 s and 100 frames, well past both waits, so an action that
    // survived the unload would have run.
    Steps(100, 0.1f);
    EXPECT_TRUE(ran.empty());

    // A new wait after the unload gets a new runner, this time in the second scene.
    RoutineHelper::WaitForFrame(Mark(), 1);
    runners = FindObjectsOfType<RoutineHelper>();
    ASSERT_EQ(runners.size(), 1u);
    EXPECT_EQ(runners[0]->GameObject()->Scene()->Name(), "Second");
    Step();
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(RoutineHelperTest, StartedRoutinesCanBeStopped) {
    // The vector is a parameter because parameters are kept in the coroutine's frame, while
    // captures stay in the lambda object. The loop has no end, so the routine runs until it is
    // stopped.
    auto routine = [](std::vector<std::int64_t>& out) -> Routine {
        for (;;) {
            co_await NextFrame();
            out.push_back(Time::FrameCount());
        }
    };
    RoutineHandle handle = RoutineHelper::StartRoutine(routine(ran));
    Steps(2);
    RoutineHelper::StopRoutine(handle);
    Steps(2);
    EXPECT_EQ(ran, (std::vector<std::int64_t>{1, 2}));
    RoutineHelper::StopRoutine(handle); // ended: nothing to stop
}

TEST_F(RoutineHelperTest, AMissingActionIsLoggedAsTheRoutinesFailure) {
    // A count of 0 runs the empty action inside the call, yet the failure reaches the log as an
    // error and is not thrown at the caller.
    RoutineHelper::WaitForFrame(Action<>(), 0);
    EXPECT_EQ(log->Messages(LogLevel::Error),
              std::vector<std::string>{"Unobserved task exception: Object reference not set to an instance of an object."});
}
