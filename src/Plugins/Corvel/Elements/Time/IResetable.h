#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace Corvel::Elements {

// Can go back to its start.
class IResetable : public virtual Engine::Object {
public:
    Engine::Signal<> OnReset;

    virtual void Reset() = 0;
};

} // namespace Corvel::Elements
