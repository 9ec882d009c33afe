#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/ConfirmTextButton.h"
#include "Modules/BaseUI/SelectableButton.h"
#include "Modules/BaseUI/SimpleTextButton.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

// SimpleTextButton

void SimpleTextButton::SetText(const std::string& text) { Wired(_text, "text")->SetText(text); }

void SimpleTextButton::Register(Engine::TypeBuilder<SimpleTextButton> type) {
    type.Base<SimpleButton>().Field("text", &SimpleTextButton::_text);
}

// ConfirmTextButton

void ConfirmTextButton::Activate() {
    SimpleButton::Activate();
    Wired(_deactivateComponent, "deactivateComponent")->Select();
}

void ConfirmTextButton::Deactivate() {
    SimpleButton::Deactivate();
    Wired(_deactivateComponent, "deactivateComponent")->Unselect();
}

void ConfirmTextButton::Register(Engine::TypeBuilder<ConfirmTextButton> type) {
    type.Base<SimpleTextButton>().Field("deactivateComponent", &ConfirmTextButton::_deactivateComponent);
}

// SelectableButton

void SelectableButton::Activate() {
    SimpleButton::Activate();
    Wired(_deactivateComponent, "deactivateComponent")->Select();
}

void SelectableButton::Deactivate() {
    SimpleButton::Deactivate();
    Wired(_deactivateComponent, "deactivateComponent")->Unselect();
}

void SelectableButton::Select() { Wired(_selectableComponent, "selectableComponent")->Select(); }

void SelectableButton::UnSelect() { Wired(_selectableComponent, "selectableComponent")->Unselect(); }

void SelectableButton::Register(Engine::TypeBuilder<SelectableButton> type) {
    type.Base<SimpleButton>()
        .Field("selectableComponent", &SelectableButton::_selectableComponent)
        .Field("deactivateComponent", &SelectableButton::_deactivateComponent);
}

static const Engine::TypeRegistration<SimpleTextButton> s_text{"Modules::BaseUI::SimpleTextButton"};
static const Engine::TypeRegistration<ConfirmTextButton> s_confirm{"Modules::BaseUI::ConfirmTextButton"};
static const Engine::TypeRegistration<SelectableButton> s_selectable{"Modules::BaseUI::SelectableButton"};

} // namespace Modules::BaseUI
