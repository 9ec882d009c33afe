#pragma once

#include "Engine/Core/Object.h"

namespace Corvel::Elements {

// Advanced only by its owner, with the elapsed seconds.
class ITickable : public virtual Engine::Object {
public:
    virtual void Tick(float deltaTime) = 0;
};

} // namespace Corvel::Elements
