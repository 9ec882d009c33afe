#pragma once

#include <memory>

#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Modules::BaseUI {

// A button with a selected look (Select / UnSelect) and a look switched with its activation
// (selected while active).
class SelectableButton : public SimpleButton {
public:
    void Activate() override;
    void Deactivate() override;

    void Select();
    void UnSelect();

    void SetSelectableComponent(const std::shared_ptr<Selectable::SelectableComponent>& component) {
        _selectableComponent = component;
    }
    void SetDeactivateComponent(const std::shared_ptr<Selectable::SelectableComponent>& component) {
        _deactivateComponent = component;
    }

    static void Register(Engine::TypeBuilder<SelectableButton> type);

private:
    std::weak_ptr<Selectable::SelectableComponent> _selectableComponent;
    std::weak_ptr<Selectable::SelectableComponent> _deactivateComponent;
};

} // namespace Modules::BaseUI
