/*
 * Keeps the initialisation state and a settable failure message in a runtime service. Initialising
 * posts a completion to the main-loop queue, awaits it, and then lets the message decide the
 * outcome.
 */
#include "Engine/Services/OnlineServices.h"

#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/AsyncResult.h"
#include "Engine/Tasks/MainLoopQueue.h"

namespace Engine {

namespace {

struct OnlineServicesState {
    OnlineServices::State state = OnlineServices::State::Uninitialized;
    std::string failure;
};

OnlineServicesState& Current() { return *Runtime::GetService<OnlineServicesState>(); }

} // namespace

Task<> OnlineServices::InitializeAsync() {
    if (Current().state == State::Uninitialized) Current().state = State::Initializing;
    auto request = std::make_shared<AsyncResult<bool>>();
    MainLoopQueue::AttachToFrame();
    MainLoopQueue::Main().Post([request] { request->Complete(true); });
    co_await request;

    // Fetched after the wait, not held across it, so a failure set meanwhile counts.
    OnlineServicesState& current = Current();
    if (!current.failure.empty()) {
        // Services that were already initialised stay so, even though this repeat call throws.
        if (current.state == State::Initializing) current.state = State::Uninitialized;
        throw ServicesInitializationException(current.failure);
    }
    current.state = State::Initialized;
}

OnlineServices::State OnlineServices::GetState() { return Current().state; }

void OnlineServices::SetFailure(std::string message) { Current().failure = std::move(message); }

} // namespace Engine
