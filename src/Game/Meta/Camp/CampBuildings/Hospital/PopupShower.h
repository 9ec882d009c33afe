#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/UI/CanvasGroup.h"

namespace Game::Meta {

// Fades a popup's canvas group and pops its scale in and out.
class PopupShower : public Engine::Component {
public:
    // Nothing while locked; onComplete when the fade in ends.
    void Show(bool isLocked, const Engine::Action<>& onComplete = {});
    // Stops taking input at once; onComplete when the fade out ends.
    void Hide(const Engine::Action<>& onComplete = {});
    bool IsHide() const noexcept { return _isHide; }

    float Duration() const noexcept { return _duration; }

    // Wiring done in code instead of the scene data.
    void SetCanvasGroup(const std::shared_ptr<Engine::UI::CanvasGroup>& group) { _canvasGroup = group; }
    void SetScaleTransform(const std::shared_ptr<Engine::Transform>& transform) { _scaleTransform = transform; }

    static void Register(Engine::TypeBuilder<PopupShower> type);

private:
    void Play(float alpha, float fromScale, float toScale, Engine::Ease ease, const Engine::Action<>& onComplete);

    std::weak_ptr<Engine::UI::CanvasGroup> _canvasGroup;
    float _duration = 0.7f;
    std::weak_ptr<Engine::Transform> _scaleTransform;
    float _showScale = 1.0f;
    Engine::Ease _showEase = Engine::Ease::OutBack;
    float _hideScale = 0.0f;
    Engine::Ease _hideEase = Engine::Ease::InBack;
    bool _isHide = false;
    Engine::Tween _fadeTween;
    Engine::Tween _scaleTween;
};

} // namespace Game::Meta
