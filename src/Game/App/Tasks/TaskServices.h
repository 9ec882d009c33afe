#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Exceptions.h"
#include "Game/App/AppContext.h"

namespace App::TaskServices {

// A service a task cannot do without: a missing one throws, which ends the loader's run with
// the service named in the error.
template <class T>
T& Require(const std::shared_ptr<T>& service, std::string_view what) {
    if (!service) throw Engine::NullReferenceException(std::string(what) + " is missing.");
    return *service;
}

inline AppContext& RequireAppContext() { return Require(AppContext::Instance(), "The app context"); }

} // namespace App::TaskServices
