/*
 * Contract for view behaviours that act when their view is disposed.
 */
#pragma once

#include "Plugins/Corvel/UI/IViewBehaviour.h"

namespace Corvel::UI {

class IDisposeViewBehaviour : public virtual IViewBehaviour {
public:
    virtual void Dispose(IView& view) = 0;
};

} // namespace Corvel::UI
