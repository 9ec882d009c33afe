/*
 * Holds the parameters, states and transitions of an animation state machine and answers questions
 * about its clips. The constructor takes the three lists and checks them against each other,
 * because they refer to one another by name. Animator later turns those names into indices without
 * checking again, so a change to the rules here has to be matched there.
 */
#include "Engine/Animation/AnimatorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"

namespace Engine::Animation {

AnimatorController::AnimatorController(std::vector<AnimatorControllerParameter> parameters,
                                       std::vector<AnimatorState> states, std::vector<AnimatorTransition> transitions)
    : _parameters(std::move(parameters)), _states(std::move(states)), _transitions(std::move(transitions))
{
    // Runs after the members are filled, as it reads them; if it throws, no controller is created.
    Validate();
}

namespace {

// Pairs a mode with the value field Animator reads for it: boolValue for If and IfNot, a number
// for Greater and Less, the int alone for Equals and NotEqual. Accepting another pairing would
// make the condition test a field its parameter does not use.
bool Accepts(AnimatorConditionMode mode, AnimatorControllerParameterType type)
{
    using Mode = AnimatorConditionMode;
    using Type = AnimatorControllerParameterType;
    switch (mode) {
    case Mode::If:
    case Mode::IfNot: return type == Type::Bool || type == Type::Trigger;
    case Mode::Greater:
    case Mode::Less: return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual: return type == Type::Int;
    }
    // Reached by a number with no enumerator, such as 5, which is thus refused for every type.
    return false;
}

} // namespace

// Throws ArgumentException at the first broken rule, naming the transition by its index in the
// list.
void AnimatorController::Validate() const
{
    auto hasState = [this](const std::string& name) {
        return std::any_of(_states.begin(), _states.end(), [&](const AnimatorState& s) { return s.name == name; });
    };
    for (std::size_t i = 0; i < _transitions.size(); ++i) {
        const AnimatorTransition& t = _transitions[i];
        // An empty source name means any state, so it is exempt from the lookup; the target must
        // exist.
        if (!t.from.empty() && !hasState(t.from))
            throw ArgumentException(fmt::format("transitions[{0}]: no state '{1}'", i, t.from));
        if (!hasState(t.to)) throw ArgumentException(fmt::format("transitions[{0}]: no state '{1}'", i, t.to));
        // Such a transition would hold in every update and leave its source state at once.
        if (!t.hasExitTime && t.conditions.empty())
            throw ArgumentException(fmt::format("transitions[{0}]: neither an exit time nor a condition", i));
        for (const AnimatorCondition& c : t.conditions) {
            auto p = std::find_if(_parameters.begin(), _parameters.end(),
                                  [&](const AnimatorControllerParameter& declared) { return declared.name == c.parameter; });
            if (p == _parameters.end())
                throw ArgumentException(fmt::format("transitions[{0}]: no parameter '{1}'", i, c.parameter));
            if (!Accepts(c.mode, p->type))
                throw ArgumentException(fmt::format("transitions[{0}]: parameter '{1}' cannot be tested with mode {2}", i,
                                                    c.parameter, static_cast<int>(c.mode)));
        }
    }
}

// Clips in order of first use, with shared ones listed once. Sameness goes by pointer, so two clip
// objects with equal names both appear: states using clips A, B, A give A, B.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const
{
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const AnimatorState& state : _states)
        if (state.motion && std::find(clips.begin(), clips.end(), state.motion) == clips.end())
            clips.push_back(state.motion);
    return clips;
}

// Searches the clips of the states, not the state names; the first match in state order wins, and
// null means none.
std::shared_ptr<AnimationClip> AnimatorController::FindClip(std::string_view name) const
{
    for (const AnimatorState& state : _states)
        if (state.motion && state.motion->Name() == name) return state.motion;
    return nullptr;
}

// An unknown name gives 0, the same result as a clip of length 0; FindClip tells the two apart.
float AnimatorController::GetClipLength(std::string_view name) const
{
    auto clip = FindClip(name);
    return clip ? clip->Length() : 0.0f;
}

// The order of "states" matters, because Animator starts in the first one, and the order of
// "transitions" decides which is tried first.
void AnimatorController::Register(Engine::TypeBuilder<AnimatorController> type)
{
    type.Field("parameters", &AnimatorController::_parameters)
        .Field("states", &AnimatorController::_states)
        .Field("transitions", &AnimatorController::_transitions);
}

static const Engine::TypeRegistration<AnimatorControllerParameter> s_parameterType{
    "Engine::Animation::AnimatorControllerParameter"};
static const Engine::TypeRegistration<AnimatorState> s_stateType{"Engine::Animation::AnimatorState"};
static const Engine::TypeRegistration<AnimatorCondition> s_conditionType{"Engine::Animation::AnimatorCondition"};
static const Engine::TypeRegistration<AnimatorTransition> s_transitionType{"Engine::Animation::AnimatorTransition"};
static const Engine::TypeRegistration<AnimatorController> s_controllerType{"Engine::Animation::AnimatorController"};

} // namespace Engine::Animation
