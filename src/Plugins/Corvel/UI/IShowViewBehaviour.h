/*
 * Contract for view behaviours that act when their view is shown.
 */
#pragma once

#include "Plugins/Corvel/UI/IViewBehaviour.h"

namespace Corvel::UI {

class IShowViewBehaviour : public virtual IViewBehaviour {
public:
    virtual void Show(IView& view) = 0;
};

} // namespace Corvel::UI
