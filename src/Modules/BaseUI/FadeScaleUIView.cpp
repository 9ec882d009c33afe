#include "Modules/BaseUI/FadeScaleUIView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tweens/Tweens.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

void FadeScaleUIView::Show() {
    if (IsLocked()) return;
    _hide = false;
    std::shared_ptr<Engine::UI::CanvasGroup> group = Wired(_canvasGroup, "canvasGroup");
    Engine::GameObject& object = ViewObject();
    if (!object.ActiveSelf()) {
        object.SetActive(true);
        group->SetAlpha(0.0f);
    }
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    _fadeTween.Kill();
    _fadeTween = Engine::Tweens::Fade(group, 1.0f, _effectDuration).SetUnscaled(true).SetLink(GameObject());
    if (_useScale) {
        std::shared_ptr<Engine::RectTransform> scaleObject = Wired(_scaleObject, "scaleObject");
        _scaleTween.Kill();
        scaleObject->SetLocalScale(Engine::Vector3::One() * _scale_Hide);
        _scaleTween = Engine::Tweens::Scale(scaleObject, _scale_Show, _effectDuration)
                          .SetEase(Engine::Ease::OutBack)
                          .SetUnscaled(true)
                          .SetLink(scaleObject->GameObject());
    }
    NotifyShow();
}

void FadeScaleUIView::Hide() {
    _hide = true;
    std::shared_ptr<Engine::UI::CanvasGroup> group = Wired(_canvasGroup, "canvasGroup");
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    _fadeTween.Kill();
    // The completion keeps the view alive until it has run; the link kills it with the object.
    auto self = std::dynamic_pointer_cast<FadeScaleUIView>(shared_from_this());
    _fadeTween = Engine::Tweens::Fade(group, 0.0f, _effectDuration)
                     .SetLink(GameObject())
                     .SetUnscaled(true)
                     .OnComplete(Engine::Action<>::Bind<&FadeScaleUIView::OnHideFadeCompleted>(self));
    if (_useScale) {
        std::shared_ptr<Engine::RectTransform> scaleObject = Wired(_scaleObject, "scaleObject");
        _scaleTween.Kill();
        scaleObject->SetLocalScale(Engine::Vector3::One() * _scale_Show);
        _scaleTween = Engine::Tweens::Scale(scaleObject, _scale_Hide, _effectDuration)
                          .SetEase(Engine::Ease::InBack)
                          .SetUnscaled(true)
                          .SetLink(scaleObject->GameObject());
    }
    NotifyHide();
}

void FadeScaleUIView::OnHideFadeCompleted() {
    if (!_hide) return;
    if (auto object = GameObject()) object->SetActive(false);
}

void FadeScaleUIView::HideImmediately() {
    _hide = true;
    std::shared_ptr<Engine::UI::CanvasGroup> group = Wired(_canvasGroup, "canvasGroup");
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    group->SetAlpha(0.0f);
    OnClose();
    NotifyHide();
}

void FadeScaleUIView::Register(Engine::TypeBuilder<FadeScaleUIView> type) {
    type.Base<LockedUIView>()
        .Field("canvasGroup", &FadeScaleUIView::_canvasGroup)
        .Field("effectDuration", &FadeScaleUIView::_effectDuration)
        .Field("useScale", &FadeScaleUIView::_useScale)
        .Field("scaleObject", &FadeScaleUIView::_scaleObject)
        .Field("scale_Show", &FadeScaleUIView::_scale_Show)
        .Field("scale_Hide", &FadeScaleUIView::_scale_Hide);
}

static const Engine::TypeRegistration<FadeScaleUIView> s_type{"Modules::BaseUI::FadeScaleUIView"};

} // namespace Modules::BaseUI
