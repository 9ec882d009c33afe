/*
 * Contract for view behaviours that act when their view hides.
 */
#pragma once

#include "Plugins/Corvel/UI/IViewBehaviour.h"

namespace Corvel::UI {

class IHideViewBehaviour : public virtual IViewBehaviour {
public:
    virtual void Hide(IView& view) = 0;
};

} // namespace Corvel::UI
