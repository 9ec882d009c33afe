/*
 * Ties the wiggle to a single tween, which answers IsAnimating and is killed when the component is
 * disabled; setting a target only stores it and leaves that tween alone.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tween.h"

namespace Game::Meta {

// A hint finger rocking back and forth about the screen axis.
class FingerWiggleAnimator : public Engine::Component {
public:
    void ShowAnimation();
    void HideAnimation();

    bool IsAnimating() const { return _rotationTween.IsActive(); }
    void SetTargetTransform(const std::shared_ptr<Engine::Transform>& target) { _targetTransform = target; }

    static void Register(Engine::TypeBuilder<FingerWiggleAnimator> type);

protected:
    void OnDisable() override { _rotationTween.Kill(); }

private:
    float Angle() const noexcept { return _angle; }
    void SetAngle(float angle);

    // Locking gives null if no target was set or its last shared owner has gone.
    std::weak_ptr<Engine::Transform> _targetTransform;
    float _rotationAngle = 10.0f;
    float _duration = 0.4f;
    Engine::Ease _ease = Engine::Ease::InOutSine;
    Engine::Tween _rotationTween;
    // Kept as a plain number so Angle can answer without reading a rotation back from the target.
    float _angle = 0.0f;
};

} // namespace Game::Meta
