/*
 * Contract for view behaviours that act when their view is initialized.
 */
#pragma once

#include "Plugins/Corvel/UI/IViewBehaviour.h"

namespace Corvel::UI {

// Virtual inheritance lets one class implement several of these contracts over a single
// IViewBehaviour.
class IInitViewBehaviour : public virtual IViewBehaviour {
public:
    virtual void Init(IView& view) = 0;
};

} // namespace Corvel::UI
