#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace Corvel::Elements {

// A current time in seconds.
class ITimeable : public virtual Engine::Object {
public:
    Engine::Signal<float> OnTimeChanged;

    virtual float GetTime() const = 0;
    virtual void SetTime(float time) = 0;
};

} // namespace Corvel::Elements
