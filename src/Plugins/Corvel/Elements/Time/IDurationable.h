/*
 * Gives access to a length of time, with a signal that Period and Timer raise after storing a new
 * one.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace Corvel::Elements {

// A duration in seconds.
class IDurationable : public virtual Engine::Object {
public:
    Engine::Signal<float> OnDurationChanged;

    virtual float GetDuration() const = 0;
    virtual void SetDuration(float duration) = 0;
};

} // namespace Corvel::Elements
