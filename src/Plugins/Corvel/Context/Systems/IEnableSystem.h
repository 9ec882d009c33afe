#pragma once

#include "Plugins/Corvel/Context/Systems/ISystem.h"

namespace Corvel::Contexts {

class IContext;

// Called at the context's Enable, or when added to an enabled context.
class IEnableSystem : public virtual ISystem {
public:
    virtual void Enable(IContext& context) = 0;
};

} // namespace Corvel::Contexts
