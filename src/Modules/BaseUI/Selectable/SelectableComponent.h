#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"

namespace Modules::BaseUI::Selectable {

// Applies a designer's list of selection changes, in list order. The entries are records
// written in place in the scene data, each with its "$type".
class SelectableComponent : public Engine::Component {
public:
    void Select();
    void Unselect();
    // Select() or Unselect().
    void SetSelectState(bool isSelect);

    void SetSelectables(std::vector<std::shared_ptr<ISelectable>> selectables) { _selectables = std::move(selectables); }

    static void Register(Engine::TypeBuilder<SelectableComponent> type);

private:
    std::vector<std::shared_ptr<ISelectable>> _selectables;
};

} // namespace Modules::BaseUI::Selectable
