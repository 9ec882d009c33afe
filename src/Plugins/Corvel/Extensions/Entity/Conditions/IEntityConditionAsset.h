#pragma once

#include "Plugins/Corvel/Extensions/Entity/Functions/IEntityFunctionAsset.h"

namespace Corvel::Extensions {

// A function record returning bool: IEntityConditionAsset<> makes a callback without arguments.
template <class... Args>
class IEntityConditionAsset : public virtual IEntityFunctionAsset<Args..., bool> {
    static_assert(sizeof...(Args) <= 3, "entity conditions take at most three arguments");
};

} // namespace Corvel::Extensions
