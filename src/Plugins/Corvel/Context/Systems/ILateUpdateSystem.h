#pragma once

#include "Plugins/Corvel/Context/Systems/ISystem.h"

namespace Corvel::Contexts {

class IContext;

// Every late tick of the enabled context.
class ILateUpdateSystem : public virtual ISystem {
public:
    virtual void LateUpdate(IContext& context, float deltaTime) = 0;
};

} // namespace Corvel::Contexts
