#pragma once

#include "Plugins/Corvel/UI/IViewBehaviour.h"

namespace Corvel::UI {

// Ticked by the ViewUpdater while its view is shown.
class IUpdateViewBehaviour : public virtual IViewBehaviour {
public:
    virtual void Update(IView& view, float deltaTime) = 0;
};

} // namespace Corvel::UI
