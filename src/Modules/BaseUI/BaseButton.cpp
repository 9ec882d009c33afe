#include "Modules/BaseUI/BaseButton.h"

#include "Engine/Data/TypeRegistration.h"

namespace Modules::BaseUI {

void BaseButton::Activate() { _isInteractable = true; }

void BaseButton::Deactivate() { _isInteractable = false; }

void BaseButton::SetActiveState(bool isEnable) {
    if (isEnable)
        Activate();
    else
        Deactivate();
}

void BaseButton::OnButtonClicked() {
    OnUserClicked.Invoke();
    if (!_isInteractable) return;
    OnButtonClick();
    OnClicked.Invoke();
}

void BaseButton::Click() {
    OnButtonClick();
    OnClicked.Invoke();
}

void BaseButton::Register(Engine::TypeBuilder<BaseButton> type) {
    type.Base<LockedUIView>().Field("IsInteractable", &BaseButton::_isInteractable);
}

static const Engine::TypeRegistration<BaseButton> s_type{"Modules::BaseUI::BaseButton"};

} // namespace Modules::BaseUI
