#pragma once

#include <string>

#include "Engine/Data/TypeBuilder.h"

namespace Engine::Animation {

// A named call placed on a clip's timeline: when the animator's time passes `time` (seconds into
// the clip) the handlers registered under `functionName` receive the event.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;

    static void Register(Engine::TypeBuilder<AnimationEvent> type) {
        type.Field("time", &AnimationEvent::time)
            .Field("functionName", &AnimationEvent::functionName)
            .Field("stringParameter", &AnimationEvent::stringParameter)
            .Field("floatParameter", &AnimationEvent::floatParameter)
            .Field("intParameter", &AnimationEvent::intParameter);
    }
};

} // namespace Engine::Animation
