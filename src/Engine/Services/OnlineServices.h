#pragma once

#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

// Thrown by a failed initialisation of the online services.
class ServicesInitializationException : public Exception {
public:
    using Exception::Exception;
};

// The platform vendor's online services; the game only initialises them. Headless, an
// initialisation completes at the next main-loop pump (never inside the call). While a failure
// is set (no network, a refused project: SetFailure), it throws
// ServicesInitializationException with that message instead. The state lives in the runtime, so
// Runtime::Reset forgets it.
class OnlineServices {
public:
    enum class State { Uninitialized, Initializing, Initialized };

    OnlineServices() = delete;

    static Task<> InitializeAsync();
    static State GetState();

    // An empty message clears the failure.
    static void SetFailure(std::string message);
};

} // namespace Engine
