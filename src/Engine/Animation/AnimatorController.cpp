#include "Engine/Animation/AnimatorController.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"

namespace Engine::Animation {

AnimatorController::AnimatorController(std::vector<AnimatorControllerParameter> parameters,
                                       std::vector<AnimatorState> states)
    : _parameters(std::move(parameters)), _states(std::move(states))
{
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const
{
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const AnimatorState& state : _states)
        if (state.motion && std::find(clips.begin(), clips.end(), state.motion) == clips.end())
            clips.push_back(state.motion);
    return clips;
}

std::shared_ptr<AnimationClip> AnimatorController::FindClip(std::string_view name) const
{
    for (const AnimatorState& state : _states)
        if (state.motion && state.motion->Name() == name) return state.motion;
    return nullptr;
}

float AnimatorController::GetClipLength(std::string_view name) const
{
    auto clip = FindClip(name);
    return clip ? clip->Length() : 0.0f;
}

void AnimatorController::Register(Engine::TypeBuilder<AnimatorController> type)
{
    type.Field("parameters", &AnimatorController::_parameters).Field("states", &AnimatorController::_states);
}

static const Engine::TypeRegistration<AnimatorControllerParameter> s_parameterType{
    "Engine::Animation::AnimatorControllerParameter"};
static const Engine::TypeRegistration<AnimatorState> s_stateType{"Engine::Animation::AnimatorState"};
static const Engine::TypeRegistration<AnimatorController> s_controllerType{"Engine::Animation::AnimatorController"};

} // namespace Engine::Animation
