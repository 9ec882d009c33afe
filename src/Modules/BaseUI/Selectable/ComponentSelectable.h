/*
 * Lets one selection drive others, by forwarding each change to a list of selectable components.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"

namespace Modules::BaseUI::Selectable {

// Selects and unselects other selectable components.
class ComponentSelectable : public ISelectable {
public:
    void Select() override;
    void Unselect() override;

    void SetSelectableComponents(std::vector<std::weak_ptr<SelectableComponent>> components) {
        _selectableComponents = std::move(components);
    }

    static void Register(Engine::TypeBuilder<ComponentSelectable> type);

private:
    // Must not lead back to the component that holds this entry: each Select would call the next,
    // and the recursion would not end.
    std::vector<std::weak_ptr<SelectableComponent>> _selectableComponents;
};

} // namespace Modules::BaseUI::Selectable
