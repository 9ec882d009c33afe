#pragma once

#include "Plugins/Corvel/Elements/Reactive/IReactive.h"
#include "Plugins/Corvel/Elements/Values/IConst.h"

namespace Corvel::Elements {

// A readable value whose changes can be watched.
template <class T>
class IReactiveConst : public virtual IConst<T>, public virtual IReactive<T> {};

} // namespace Corvel::Elements
