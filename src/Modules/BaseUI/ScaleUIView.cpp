/*
 * Pops a panel by scaling a child transform: Show activates the view's object and grows it, and
 * Hide shrinks it and deactivates the object at the end. The _hide flag records the latest
 * request, so a late completion can tell whether it still applies.
 */
#include "Modules/BaseUI/ScaleUIView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tweens/Tweens.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

void ScaleUIView::Show() {
    if (IsLocked()) return;
    _hide = false;
    Engine::GameObject& object = ViewObject();
    // Activated before the tween starts, so the growth is visible.
    if (!object.ActiveSelf()) object.SetActive(true);
    std::shared_ptr<Engine::RectTransform> scaleObject = Wired(_scaleObject, "scaleObject");
    // Restarts from the hidden scale, so the pop plays in full even if the panel was already open.
    scaleObject->SetLocalScale(Engine::Vector3::One() * _scale_Hide);
    Engine::Tweens::Scale(scaleObject, _scale_Show, _effectDuration).SetEase(Engine::Ease::OutBack);
}

void ScaleUIView::Hide() {
    _hide = true;
    std::shared_ptr<Engine::RectTransform> scaleObject = Wired(_scaleObject, "scaleObject");
    // Likewise starts from full size, even when a show was only halfway.
    scaleObject->SetLocalScale(Engine::Vector3::One() * _scale_Show);
    // Not tied to the view: the completion keeps the view alive and skips a destroyed one.
    auto self = std::dynamic_pointer_cast<ScaleUIView>(shared_from_this());
    Engine::Tweens::Scale(scaleObject, _scale_Hide, _effectDuration)
        .SetEase(Engine::Ease::InBack)
        .OnComplete(Engine::Action<>::Bind<&ScaleUIView::OnHideCompleted>(self));
}

void ScaleUIView::OnHideCompleted() {
    // A Show after the Hide has cleared the flag, so the object stays on.
    if (!_hide) return;
    if (auto object = GameObject()) object->SetActive(false);
}

void ScaleUIView::Register(Engine::TypeBuilder<ScaleUIView> type) {
    type.Base<LockedUIView>()
        .Field("effectDuration", &ScaleUIView::_effectDuration)
        .Field("scaleObject", &ScaleUIView::_scaleObject)
        .Field("scale_Show", &ScaleUIView::_scale_Show)
        .Field("scale_Hide", &ScaleUIView::_scale_Hide);
}

static const Engine::TypeRegistration<ScaleUIView> s_type{"Modules::BaseUI::ScaleUIView"};

} // namespace Modules::BaseUI
