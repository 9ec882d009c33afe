#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace Corvel::Elements {

// Started and stopped by its owner; the events are raised after the flag changes.
class IPlayable : public virtual Engine::Object {
public:
    Engine::Signal<> OnStarted;
    Engine::Signal<> OnStopped;

    virtual bool IsPlaying() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

} // namespace Corvel::Elements
