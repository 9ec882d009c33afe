#pragma once

#include "Plugins/Corvel/Context/Systems/ISystem.h"

namespace Corvel::Contexts {

class IContext;

// Called at the context's Disable, or when removed from an enabled context.
class IDisableSystem : public virtual ISystem {
public:
    virtual void Disable(IContext& context) = 0;
};

} // namespace Corvel::Contexts
