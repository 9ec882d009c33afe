#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/AnimatorCondition.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::Animation {

// A way from one state (`from`; empty: from any state) to another. It is taken at the first
// update in which every condition holds and, with an exit time, the state's normalised time has
// reached `exitTime`. A transition needs an exit time or at least one condition.
struct AnimatorTransition {
    std::string from;
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    std::vector<AnimatorCondition> conditions;

    static void Register(Engine::TypeBuilder<AnimatorTransition> type) {
        type.Field("from", &AnimatorTransition::from)
            .Field("to", &AnimatorTransition::to)
            .Field("hasExitTime", &AnimatorTransition::hasExitTime)
            .Field("exitTime", &AnimatorTransition::exitTime)
            .Field("conditions", &AnimatorTransition::conditions);
    }
};

} // namespace Engine::Animation
