#include "Modules/BaseUI/CanvasGroupUIView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tweens/Tweens.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

void CanvasGroupUIView::OnOpen() {
    std::shared_ptr<Engine::UI::CanvasGroup> group = Wired(_canvasGroup, "canvasGroup");
    Engine::GameObject& object = ViewObject();
    if (!object.ActiveSelf()) {
        object.SetActive(true);
        group->SetAlpha(0.0f);
    }
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    _fadeTween.Kill();
    _fadeTween = Engine::Tweens::Fade(group, 1.0f, _fadeDuration).SetLink(GameObject());
}

void CanvasGroupUIView::OnClose() {
    std::shared_ptr<Engine::UI::CanvasGroup> group = Wired(_canvasGroup, "canvasGroup");
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    _fadeTween.Kill();
    _fadeTween = Engine::Tweens::Fade(group, 0.0f, _fadeDuration).SetLink(GameObject());
}

void CanvasGroupUIView::Register(Engine::TypeBuilder<CanvasGroupUIView> type) {
    type.Base<LockedUIView>()
        .Field("canvasGroup", &CanvasGroupUIView::_canvasGroup)
        .Field("fadeDuration", &CanvasGroupUIView::_fadeDuration);
}

static const Engine::TypeRegistration<CanvasGroupUIView> s_type{"Modules::BaseUI::CanvasGroupUIView"};

} // namespace Modules::BaseUI
