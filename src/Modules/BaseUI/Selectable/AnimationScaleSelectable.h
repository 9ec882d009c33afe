#pragma once

#include <memory>

#include "Engine/Core/RectTransform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tweens/Tween.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"

namespace Modules::BaseUI::Selectable {

// Selected: the transform pulses between its scale and _scaleUp, forever, in game time.
// Unselected: the pulse stops and the scale is 1.
class AnimationScaleSelectable : public ISelectable {
public:
    void Select() override;
    void Unselect() override;

    void SetButtonTransform(const std::shared_ptr<Engine::RectTransform>& transform) { _buttonTransform = transform; }

    static void Register(Engine::TypeBuilder<AnimationScaleSelectable> type);

private:
    std::weak_ptr<Engine::RectTransform> _buttonTransform;
    float _scaleUp = 1.1f;
    float _duration = 1.0f;
    Engine::Tween _pulseTween;
};

} // namespace Modules::BaseUI::Selectable
