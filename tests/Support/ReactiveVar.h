#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace EngineTesting {

// A reactive variable holding `value`, for handing to an entity under test.
template <class T>
std::shared_ptr<Corvel::Elements::ReactiveVariable<T>> Var(T value) {
    return std::make_shared<Corvel::Elements::ReactiveVariable<T>>(value);
}

} // namespace EngineTesting
