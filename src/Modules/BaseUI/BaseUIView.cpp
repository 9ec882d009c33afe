#include "Modules/BaseUI/BaseUIView.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

std::shared_ptr<Engine::RectTransform> BaseUIView::RectTransform() const {
    if (auto wired = AliveOrNull(_rectTransform)) return wired;
    return std::dynamic_pointer_cast<Engine::RectTransform>(Transform());
}

Engine::GameObject& BaseUIView::ViewObject() const {
    Engine::GameObject* object = GameObject().get();
    if (object == nullptr) throw Engine::NullReferenceException("The view is not attached to a scene object.");
    return *object;
}

bool BaseUIView::IsShow() const {
    auto object = GameObject();
    return object && object->ActiveInHierarchy();
}

void BaseUIView::Show() {
    OnOpen();
    NotifyShow();
}

void BaseUIView::Hide() {
    OnClose();
    NotifyHide();
}

void BaseUIView::OnOpen() { ViewObject().SetActive(true); }

void BaseUIView::OnClose() { ViewObject().SetActive(false); }

void BaseUIView::SetShowState(bool isShow) {
    if (isShow)
        Show();
    else
        Hide();
}

void BaseUIView::Register(Engine::TypeBuilder<BaseUIView> type) {
    type.Field("rectTransform", &BaseUIView::_rectTransform);
}

static const Engine::TypeRegistration<BaseUIView> s_type{"Modules::BaseUI::BaseUIView"};

// Buttons configured in scene data show and hide views by these names.
static const bool s_calls = [] {
    Engine::UI::UICalls::Add<&BaseUIView::Show>("Show");
    Engine::UI::UICalls::Add<&BaseUIView::Hide>("Hide");
    return true;
}();

} // namespace Modules::BaseUI
