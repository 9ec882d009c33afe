#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/ConfirmTextButton.h"
#include "Modules/BaseUI/SelectableButton.h"
#include "Modules/BaseUI/SimpleTextButton.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

// SimpleTextButton

void SimpleTextButton::SetText(const std::string& text) { Wired(_text, "_text")->SetText(text); }

void SimpleTextButton::Register(Engine::TypeBuilder<SimpleTextButton> type) {
    type.Base<SimpleButton>().Field("_text", &SimpleTextButton::_text);
}

// ConfirmTextButton

void ConfirmTextButton::Activate() {
    SimpleButton::Activate();
    Wired(_deactivateComponent, "_deactivateComponent")->Select();
}

void ConfirmTextButton::Deactivate() {
    SimpleButton::Deactivate();
    Wired(_deactivateComponent, "_deactivateComponent")->Unselect();
}

void ConfirmTextButton::Register(Engine::TypeBuilder<ConfirmTextButton> type) {
    type.Base<SimpleTextButton>().Field("_deactivateComponent", &ConfirmTextButton::_deactivateComponent);
}

// SelectableButton

void SelectableButton::Activate() {
    SimpleButton::Activate();
    Wired(_deactivateComponent, "_deactivateComponent")->Select();
}

void SelectableButton::Deactivate() {
    SimpleButton::Deactivate();
    Wired(_deactivateComponent, "_deactivateComponent")->Unselect();
}

void SelectableButton::Select() { Wired(_selectableComponent, "_selectableComponent")->Select(); }

void SelectableButton::UnSelect() { Wired(_selectableComponent, "_selectableComponent")->Unselect(); }

void SelectableButton::Register(Engine::TypeBuilder<SelectableButton> type) {
    type.Base<SimpleButton>()
        .Field("_selectableComponent", &SelectableButton::_selectableComponent)
        .Field("_deactivateComponent", &SelectableButton::_deactivateComponent);
}

static const Engine::TypeRegistration<SimpleTextButton> s_text{"Modules::BaseUI::SimpleTextButton"};
static const Engine::TypeRegistration<ConfirmTextButton> s_confirm{"Modules::BaseUI::ConfirmTextButton"};
static const Engine::TypeRegistration<SelectableButton> s_selectable{"Modules::BaseUI::SelectableButton"};

} // namespace Modules::BaseUI
