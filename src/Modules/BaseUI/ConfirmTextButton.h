#pragma once

#include <memory>

#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleTextButton.h"

namespace Modules::BaseUI {

// A text button that also switches a look with its activation (selected while active).
class ConfirmTextButton : public SimpleTextButton {
public:
    void Activate() override;
    void Deactivate() override;

    void SetDeactivateComponent(const std::shared_ptr<Selectable::SelectableComponent>& component) {
        _deactivateComponent = component;
    }

    static void Register(Engine::TypeBuilder<ConfirmTextButton> type);

private:
    std::weak_ptr<Selectable::SelectableComponent> _deactivateComponent;
};

} // namespace Modules::BaseUI
