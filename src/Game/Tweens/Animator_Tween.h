#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"

// Plays, by index, one of a list of clips on an animator: the state named after the clip.
class Animator_Tween : public Engine::Component {
public:
    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    void SetClips(std::vector<std::shared_ptr<Engine::Animation::AnimationClip>> clips) { _clips = std::move(clips); }

    // An index outside the list, or a missing clip or animator, is a data error: logged, nothing plays.
    void ActivateAnimation(int animationIndex);

    static void Register(Engine::TypeBuilder<Animator_Tween> type);

private:
    std::weak_ptr<Engine::Animation::Animator> _animator;
    std::vector<std::shared_ptr<Engine::Animation::AnimationClip>> _clips;
};
