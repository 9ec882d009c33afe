#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::Animation {

// A state of an animator controller: the clip it plays and its playback speed.
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> motion;
    float speed = 1.0f;

    static void Register(Engine::TypeBuilder<AnimatorState> type) {
        type.Field("name", &AnimatorState::name)
            .Field("motion", &AnimatorState::motion)
            .Field("speed", &AnimatorState::speed);
    }
};

} // namespace Engine::Animation
