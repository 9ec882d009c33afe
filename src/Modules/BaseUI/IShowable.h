#pragma once

#include "Engine/Core/Object.h"

namespace Modules::BaseUI {

// Anything that can be shown and hidden.
class IShowable : virtual public Engine::Object {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Modules::BaseUI
