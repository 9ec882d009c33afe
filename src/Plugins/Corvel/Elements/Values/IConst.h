#pragma once

#include "Plugins/Corvel/Elements/Functions/IFunction.h"

namespace Corvel::Elements {

// A readable value; invoking it as a function reads the same value.
template <class T>
class IConst : public virtual IFunction<T> {
public:
    virtual T Value() const = 0;
    T Invoke() const override { return Value(); }
};

} // namespace Corvel::Elements
