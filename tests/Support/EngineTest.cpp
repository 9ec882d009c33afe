/*
 * Puts each test on a hand-driven clock with its log captured, and moves clock and runtime
 * together, one frame at a time.
 */
#include "EngineTest.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace EngineTesting {

void EngineTest::SetUp() {
    Engine::Runtime::Reset();
    clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime::SetClock(clock);
    Engine::Time::SetFixedDeltaTime(FIXED_STEP);
    log = std::make_shared<Engine::LogCapture>();
    Engine::Log::AddSink(log);
}

void EngineTest::TearDown() {
    Engine::Runtime::Reset();
    Engine::Log::RemoveSink(log);
}

void EngineTest::Step(float dt) {
    clock->Advance(dt);
    Engine::Runtime::Step(dt);
}

void EngineTest::Steps(int frames, float dt) {
    // Each frame advances separately; a count of zero or less runs none.
    for (int i = 0; i < frames; ++i) Step(dt);
}

} // namespace EngineTesting
