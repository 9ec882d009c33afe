#pragma once

#include <memory>

#include "Engine/UI/CanvasGroup.h"
#include "Modules/BaseUI/IView.h"

namespace Modules::BaseUI {

// A view faded through a canvas group.
class ICanvasGroupView : virtual public IView {
public:
    virtual std::shared_ptr<Engine::UI::CanvasGroup> CanvasGroup() const = 0;
};

} // namespace Modules::BaseUI
