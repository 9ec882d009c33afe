#pragma once

#include "Plugins/Corvel/Elements/Setters/ISetter.h"
#include "Plugins/Corvel/Elements/Values/IConst.h"

namespace Corvel::Elements {

// Read and write. The diamond shares one Value() and one SetValue(), so every path
// (IConst, ISetter, IFunction, IAction) reaches the same storage and the same write.
template <class T>
class IVariable : public virtual IConst<T>, public virtual ISetter<T> {
public:
    using IConst<T>::Invoke;
    using ISetter<T>::Invoke;
};

} // namespace Corvel::Elements
