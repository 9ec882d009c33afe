#pragma once

#include <memory>
#include <utility>

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Tasks/Awaitables.h"

namespace ZARN::StaticMethods {

// Delays work for code that owns no component: routines run on one runner component that the
// helper makes itself, on an object of the scene active at the time. The object is not kept
// across scene loads: when its scene unloads, its routines stop (a pending action never runs)
// and the next call makes a new runner. Actions are called without a test: a missing one is a
// programming error, logged as the routine's failure.
class RoutineHelper : public Engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "RoutineHelper";

    // Runs the action after `seconds` of game time, in the first frame whose scaled time since
    // the call reaches it (it stands still while the time scale is 0); never inside the call.
    static void WaitForSecond(Engine::Action<> action, float seconds);

    // Runs the action after `frames` frames, whatever the time scale; at once, inside the call,
    // for 0 or less.
    static void WaitForFrame(Engine::Action<> action, int frames);

    // As above with an argument, except that 0 or less counts as 1: never inside the call.
    template <class T>
    static void WaitForFrame(Engine::Action<T> action, T actionData, int frames) {
        StartRoutine(WaitForFrameRoutine<T>(std::move(action), std::move(actionData), frames < 1 ? 1 : frames));
    }

    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    // A routine that has ended, or one of an earlier runner, is not stopped again.
    static void StopRoutine(Engine::RoutineHandle handle);

    // Makes the runner unless a live one exists.
    static void TryInitialize();

private:
    static Engine::Routine WaitForSecondRoutine(Engine::Action<> action, float seconds);
    static Engine::Routine WaitForFrameRoutine(Engine::Action<> action, int frames);
    template <class T>
    static Engine::Routine WaitForFrameRoutine(Engine::Action<T> action, T actionData, int frames) {
        for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
        action(std::move(actionData));
    }

    static inline std::weak_ptr<RoutineHelper> s_instance;
};

} // namespace ZARN::StaticMethods
