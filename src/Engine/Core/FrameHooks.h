#pragma once

#include "Engine/Core/Signal.h"

namespace Engine {

// Where engine services plug into the frame (see docs/architecture.md, "The frame"). Each is
// raised at its point of every frame; an empty one costs a null check. Cleared by Runtime::Reset.
struct FrameHooks {
    // After the fixed updates of each fixed step, with the fixed step.
    Signal<float> OnPhysics;
    // After OnPhysics of each fixed step: trigger and contact callbacks.
    Signal<> OnPhysicsCallbacks;
    // Once per frame, before the updates.
    Signal<> OnInput;
    // After the updates, in this order.
    Signal<> OnRoutines;
    Signal<> OnTasks;
    Signal<> OnTweens;
    // Last, after the deferred destroys and scene operations of the frame.
    Signal<> OnRender;
};

} // namespace Engine
