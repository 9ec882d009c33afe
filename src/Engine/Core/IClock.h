#pragma once

#include "Engine/Core/Object.h"

namespace Engine {

// Real time in seconds from an arbitrary origin; only differences matter.
class IClock : public virtual Object {
public:
    virtual double Now() const = 0;
};

} // namespace Engine
