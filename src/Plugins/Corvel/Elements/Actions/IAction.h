#pragma once

#include "Engine/Core/Object.h"

namespace Corvel::Elements {

// Does something with zero to three arguments; IAction<> takes none.
template <class... Args>
class IAction : public virtual Engine::Object {
    static_assert(sizeof...(Args) <= 3, "actions take at most three arguments");

public:
    virtual void Invoke(Args... args) = 0;
};

} // namespace Corvel::Elements
