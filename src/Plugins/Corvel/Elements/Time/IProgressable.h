#pragma once

#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Elements/Time/IDurationable.h"
#include "Plugins/Corvel/Elements/Time/ITimeable.h"

namespace Corvel::Elements {

// A time within a duration, as a fraction.
class IProgressable : public virtual ITimeable, public virtual IDurationable {
public:
    Engine::Signal<float> OnProgressChanged;

    virtual float GetProgress() const = 0;
    virtual void SetProgress(float progress) = 0;
};

} // namespace Corvel::Elements
