#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Object.h"

namespace Corvel::Elements {

// A source that callbacks of zero to three arguments can watch.
template <class... Args>
class IReactive : public virtual Engine::Object {
    static_assert(sizeof...(Args) <= 3, "reactive sources take at most three arguments");

public:
    using Callback = Engine::Action<Args...>;

    virtual void Subscribe(const Callback& action) = 0;
    virtual void Unsubscribe(const Callback& action) = 0;
};

} // namespace Corvel::Elements
