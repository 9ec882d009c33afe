#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Tasks/Routine.h"

// Starts an animator's current state at a random phase, two frames after start, so copies of
// one scene object don't move in step.
class AnimationTimeRandomizer : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<AnimationTimeRandomizer> type) {
        type.Field("animator", &AnimationTimeRandomizer::_animator);
    }

protected:
    void Start() override;

private:
    Engine::Routine Randomize();

    std::weak_ptr<Engine::Animation::Animator> _animator;
};
