#pragma once

#include "Plugins/Corvel/Context/Systems/ISystem.h"

namespace Corvel::Contexts {

class IContext;

// Every fixed tick of the enabled context.
class IFixedUpdateSystem : public virtual ISystem {
public:
    virtual void FixedUpdate(IContext& context, float deltaTime) = 0;
};

} // namespace Corvel::Contexts
