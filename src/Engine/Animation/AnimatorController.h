#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorControllerParameter.h"
#include "Engine/Animation/AnimatorState.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Animation {

// The authored state machine an animator runs: its parameters and states. The first state is
// the default one (where the animator starts and returns on a rebind). Transitions between states
// are art data a window build adds; headless, states change only through Animator::Play.
class AnimatorController : public virtual Engine::Object {
public:
    AnimatorController() = default;
    AnimatorController(std::vector<AnimatorControllerParameter> parameters, std::vector<AnimatorState> states);

    const std::vector<AnimatorControllerParameter>& Parameters() const noexcept { return _parameters; }
    const std::vector<AnimatorState>& States() const noexcept { return _states; }

    // The clips of the states, each once, in state order.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;
    // The first clip of that name, or null.
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    // The length of the first clip of that name; 0 when there is none.
    float GetClipLength(std::string_view name) const;

    static void Register(Engine::TypeBuilder<AnimatorController> type);

private:
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<AnimatorState> _states;
};

} // namespace Engine::Animation
