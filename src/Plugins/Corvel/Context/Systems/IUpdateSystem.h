#pragma once

#include "Plugins/Corvel/Context/Systems/ISystem.h"

namespace Corvel::Contexts {

class IContext;

// Every update tick of the enabled context.
class IUpdateSystem : public virtual ISystem {
public:
    virtual void Update(IContext& context, float deltaTime) = 0;
};

} // namespace Corvel::Contexts
