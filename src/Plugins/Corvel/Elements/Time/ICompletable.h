#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace Corvel::Elements {

// Has an end that it reports once reached.
class ICompletable : public virtual Engine::Object {
public:
    Engine::Signal<> OnCompleted;

    virtual bool IsCompleted() const = 0;
};

} // namespace Corvel::Elements
