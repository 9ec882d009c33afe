#pragma once

#include "Engine/Core/Signal.h"

namespace Corvel::Elements {

struct DelegateUtils {
    // Drops every subscription of an event field without calling any.
    template <class... Args>
    static void Dispose(Engine::Signal<Args...>& field) noexcept {
        field.Clear();
    }
};

} // namespace Corvel::Elements
