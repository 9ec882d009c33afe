/*
 * Keeps one sequence as the record of whether the press hint is running: IsAnimating asks it, and
 * disabling the component kills it, so no separate flag has to be kept in step.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Sequence.h"

namespace Game::Meta {

// A hint finger pressing down and releasing, with a pause between presses.
class FingerPressAnimator : public Engine::Component {
public:
    void ShowAnimation();
    void HideAnimation();

    bool IsAnimating() const { return _animationTween.IsActive(); }
    void SetTargetTransform(const std::shared_ptr<Engine::Transform>& target) { _targetTransform = target; }

    static void Register(Engine::TypeBuilder<FingerPressAnimator> type);

protected:
    void OnDisable() override { _animationTween.Kill(); }

private:
    void PlayPress();
    float Pause() const noexcept { return _pause; }
    void SetPause(float value) noexcept { _pause = value; }

    // Weak, so the hint does not keep its target alive; lock it and test the result before use.
    std::weak_ptr<Engine::Transform> _targetTransform;
    float _pressScale = 0.9f;
    float _duration = 0.2f;
    float _delayBetweenPresses = 0.5f;
    Engine::Ease _pressEase = Engine::Ease::OutQuad;
    Engine::Ease _releaseEase = Engine::Ease::OutBack;
    Engine::Sequence _animationTween;
    // Pause and SetPause touch only this number, so writing it moves nothing by itself.
    float _pause = 0.0f;
};

} // namespace Game::Meta
