#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"

namespace Modules::BaseUI {

// A view of the UI kit: its layout rectangle.
class IView : virtual public Engine::Object {
public:
    virtual std::shared_ptr<Engine::RectTransform> RectTransform() const = 0;
};

} // namespace Modules::BaseUI
