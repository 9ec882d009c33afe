/*
 * Holds one declared parameter as a plain value, with a separate default for float, int and bool
 * beside the kind tag, and hands its five members to the type builder under fixed field names.
 */
#pragma once

#include <string>

#include "Engine/Animation/AnimatorControllerParameterType.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::Animation {

// A parameter an animator controller declares, with its start value.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    // The defaults are separate members, not a union, so setting one leaves the others and `type`
    // unchanged.
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static void Register(Engine::TypeBuilder<AnimatorControllerParameter> type) {
        type.Field("name", &AnimatorControllerParameter::name)
            .Field("type", &AnimatorControllerParameter::type)
            .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
            .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
            .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
    }
};

} // namespace Engine::Animation
