#pragma once

#include "Plugins/Corvel/Context/Systems/ISystem.h"

namespace Corvel::Contexts {

class IContext;

// Called at the context's Dispose, or when removed from an initialized context.
class IDisposeSystem : public virtual ISystem {
public:
    virtual void Dispose(IContext& context) = 0;
};

} // namespace Corvel::Contexts
