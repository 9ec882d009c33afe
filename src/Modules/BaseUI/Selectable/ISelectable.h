#pragma once

#include "Engine/Core/Object.h"

namespace Modules::BaseUI::Selectable {

// One change a widget makes when it is selected, undone when it is unselected.
class ISelectable : virtual public Engine::Object {
public:
    virtual void Select() = 0;
    virtual void Unselect() = 0;
};

} // namespace Modules::BaseUI::Selectable
