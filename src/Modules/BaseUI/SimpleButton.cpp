/*
 * Relays the engine button's clicks to OnButtonClicked between OnEnable and OnDisable, and mirrors
 * activation in its interactable flag. Button() is resolved afresh on each call, so after a
 * rewiring the next Activate or Deactivate reaches the new button, but clicks follow it only from
 * the next OnEnable.
 */
#include "Modules/BaseUI/SimpleButton.h"

#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

std::shared_ptr<Engine::UI::Button> SimpleButton::Button() const {
    // A wired button that has been destroyed counts as unwired, so the lookup falls through to the
    // component on this object.
    if (auto wired = AliveOrNull(_button)) return wired;
    return GetComponent<Engine::UI::Button>();
}

void SimpleButton::OnEnable() {
    std::shared_ptr<Engine::UI::Button> button = Wired(Button(), "button");
    button->OnClick().AddListener(Engine::Action<>::Bind<&SimpleButton::OnButtonClicked>(this));
    _listened = button;
}

void SimpleButton::OnDisable() {
    if (auto button = _listened.lock())
        button->OnClick().RemoveListener(Engine::Action<>::Bind<&SimpleButton::OnButtonClicked>(this));
    _listened.reset();
}

void SimpleButton::Activate() {
    BaseButton::Activate();
    Wired(Button(), "button")->SetInteractable(true);
}

void SimpleButton::Deactivate() {
    BaseButton::Deactivate();
    Wired(Button(), "button")->SetInteractable(false);
}

void SimpleButton::Register(Engine::TypeBuilder<SimpleButton> type) {
    type.Base<BaseButton>().Field("button", &SimpleButton::_button);
}

static const Engine::TypeRegistration<SimpleButton> s_type{"Modules::BaseUI::SimpleButton"};

} // namespace Modules::BaseUI
