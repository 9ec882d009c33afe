#pragma once

#include <string>

#include "Engine/Animation/AnimatorConditionMode.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::Animation {

// One test a transition makes on a parameter of its controller.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;

    static void Register(Engine::TypeBuilder<AnimatorCondition> type) {
        type.Field("mode", &AnimatorCondition::mode)
            .Field("parameter", &AnimatorCondition::parameter)
            .Field("threshold", &AnimatorCondition::threshold);
    }
};

} // namespace Engine::Animation
