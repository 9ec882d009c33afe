#pragma once

#include <string_view>

#include "Engine/Core/Delegate.h"

namespace App {

// The guarded call of scene and camp wiring: one failing step is logged under the name of the
// field that holds it, and the steps after it still run.
class AppUseCases {
public:
    AppUseCases() = delete;

    // Runs the action and lets no exception out. An empty action logs a warning; an exception
    // logs an error with its message and, where C++ keeps no stack trace, its type.
    static void SafeExecute(const Engine::Action<>& action, std::string_view systemName);
};

} // namespace App
