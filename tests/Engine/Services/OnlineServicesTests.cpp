/*
 * Checks that service initialisation is finished by a frame step and not by the call that starts
 * it, both on success and on a set failure. Each test starts the task, steps one frame, then reads
 * the task and the service state together.
 */
#include <gtest/gtest.h>

#include "Engine/Services/OnlineServices.h"
#include "Support/EngineTest.h"

using Engine::OnlineServices;

namespace {

class OnlineServicesTest : public EngineTesting::EngineTest {};

TEST_F(OnlineServicesTest, InitialisationCompletesAtTheNextFrameNeverInsideTheCall) {
    Engine::Task<> init = OnlineServices::InitializeAsync();
    EXPECT_FALSE(init.IsDone());
    EXPECT_EQ(OnlineServices::GetState(), OnlineServices::State::Initializing);
    Step();
    ASSERT_TRUE(init.IsDone());
    // Result has no value here, but it would rethrow a failure stored in the task.
    EXPECT_NO_THROW(init.Result());
    EXPECT_EQ(OnlineServices::GetState(), OnlineServices::State::Initialized);
}

TEST_F(OnlineServicesTest, ASetFailureMakesTheInitialisationThrowItsMessageUntilCleared) {
    OnlineServices::SetFailure("No connection");
    Engine::Task<> failed = OnlineServices::InitializeAsync();
    Step();
    ASSERT_TRUE(failed.IsFaulted());
    try {
        failed.Result();
        // Reached only if Result returned without throwing.
        FAIL();
    } catch (const Engine::ServicesInitializationException& e) {
        EXPECT_STREQ(e.what(), "No connection");
    }
    // A failed attempt falls back to the starting state, from which a new one can begin.
    EXPECT_EQ(OnlineServices::GetState(), OnlineServices::State::Uninitialized);

    OnlineServices::SetFailure("");
    Engine::Task<> retried = OnlineServices::InitializeAsync();
    Step();
    EXPECT_EQ(OnlineServices::GetState(), OnlineServices::State::Initialized);
}

} // namespace
