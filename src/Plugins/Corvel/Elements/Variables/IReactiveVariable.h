#pragma once

#include "Plugins/Corvel/Elements/Reactive/IReactiveConst.h"
#include "Plugins/Corvel/Elements/Variables/IVariable.h"

namespace Corvel::Elements {

// A variable whose changes can be watched.
template <class T>
class IReactiveVariable : public virtual IVariable<T>, public virtual IReactiveConst<T> {
public:
    using IVariable<T>::Invoke;
};

} // namespace Corvel::Elements
