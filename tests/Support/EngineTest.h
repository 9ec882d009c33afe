#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/ManualClock.h"

namespace EngineTesting {

// Base fixture for tests that touch the engine runtime: each test starts from Runtime::Reset() with
// a fixed step of 0.02 s, a ManualClock as the real-time source and a LogCapture installed as a
// log sink; TearDown resets the runtime again (destroy steps of leftovers run while the capture is
// still installed) and removes the capture.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FIXED_STEP = 0.02f;

    void SetUp() override;
    void TearDown() override;

    // One frame of dt seconds: the clock moves by dt, then Runtime::Step(dt).
    void Step(float dt = FIXED_STEP);
    void Steps(int frames, float dt = FIXED_STEP);

    std::shared_ptr<Engine::ManualClock> clock;
    std::shared_ptr<Engine::LogCapture> log;
};

} // namespace EngineTesting
