#pragma once

#include "Plugins/Corvel/Context/Systems/ISystem.h"

namespace Corvel::Contexts {

class IContext;

// Called at the context's Init, or when added to an initialized context.
class IInitSystem : public virtual ISystem {
public:
    virtual void Init(IContext& context) = 0;
};

} // namespace Corvel::Contexts
