#pragma once

#include <memory>

#include "Engine/Tweens/Tween.h"
#include "Engine/UI/CanvasGroup.h"
#include "Modules/BaseUI/LockedUIView.h"

namespace Modules::BaseUI {

// A lockable view that fades its canvas group in on open and out on close, in game time. A
// closed view stays active at alpha 0 (and so still reports shown).
class CanvasGroupUIView : public LockedUIView {
public:
    void OnOpen() override;
    void OnClose() override;

    void SetCanvasGroup(const std::shared_ptr<Engine::UI::CanvasGroup>& group) { _canvasGroup = group; }

    static void Register(Engine::TypeBuilder<CanvasGroupUIView> type);

private:
    std::weak_ptr<Engine::UI::CanvasGroup> _canvasGroup;
    float _fadeDuration = 0.7f;
    Engine::Tween _fadeTween;
};

} // namespace Modules::BaseUI
