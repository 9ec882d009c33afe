#pragma once

#include "Plugins/Corvel/Elements/Functions/IFunction.h"

namespace Corvel::Elements {

// A function returning bool: IPredicate<>, IPredicate<T>, IPredicate<T1, T2>.
template <class... Args>
class IPredicate : public virtual IFunction<Args..., bool> {
    static_assert(sizeof...(Args) <= 2, "predicates take at most two arguments");
};

} // namespace Corvel::Elements
