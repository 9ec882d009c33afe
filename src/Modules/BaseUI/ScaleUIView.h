#pragma once

#include <memory>

#include "Engine/Core/RectTransform.h"
#include "Modules/BaseUI/LockedUIView.h"

namespace Modules::BaseUI {

// A lockable panel that pops its scale object in and out in game time. It raises no events and
// keeps no tween handles: a show does not stop a running hide, whose end then leaves the object
// active.
class ScaleUIView : public LockedUIView {
public:
    void Show() override;
    void Hide() override;

    void SetScaleObject(const std::shared_ptr<Engine::RectTransform>& scaleObject) { _scaleObject = scaleObject; }

    static void Register(Engine::TypeBuilder<ScaleUIView> type);

private:
    void OnHideCompleted();

    float _effectDuration = 0.7f;
    std::weak_ptr<Engine::RectTransform> _scaleObject;
    float _scale_Show = 1.0f;
    float _scale_Hide = 0.0f;
    bool _hide = false;
};

} // namespace Modules::BaseUI
