#pragma once

#include "Engine/Core/Object.h"

namespace Corvel::Contexts {

class IContext;

// Puts values and systems into a context.
class IContextInstaller : public virtual Engine::Object {
public:
    virtual void Install(IContext& context) = 0;
};

} // namespace Corvel::Contexts
