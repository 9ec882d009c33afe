#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorControllerParameter.h"
#include "Engine/Animation/AnimatorState.h"
#include "Engine/Animation/AnimatorTransition.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Animation {

// The authored state machine an animator runs: its parameters, states and the transitions
// between them. The first state is the default one (where the animator starts and returns on a
// rebind). A transition that names an unknown state or parameter, tests a parameter of another
// kind, or has neither an exit time nor a condition is refused (ArgumentException; a data error
// when read from a file).
class AnimatorController : public virtual Engine::Object {
public:
    AnimatorController() = default;
    AnimatorController(std::vector<AnimatorControllerParameter> parameters, std::vector<AnimatorState> states,
                       std::vector<AnimatorTransition> transitions = {});

    const std::vector<AnimatorControllerParameter>& Parameters() const noexcept { return _parameters; }
    const std::vector<AnimatorState>& States() const noexcept { return _states; }
    // In the order they are tried: those from any state before a state's own.
    const std::vector<AnimatorTransition>& Transitions() const noexcept { return _transitions; }

    // The clips of the states, each once, in state order.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;
    // The first clip of that name, or null.
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    // The length of the first clip of that name; 0 when there is none.
    float GetClipLength(std::string_view name) const;

    void OnAfterDeserialize() { Validate(); }
    static void Register(Engine::TypeBuilder<AnimatorController> type);

private:
    void Validate() const;

    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
};

} // namespace Engine::Animation
