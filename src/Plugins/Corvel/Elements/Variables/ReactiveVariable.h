#pragma once

#include "Plugins/Corvel/Elements/Utils/EqualityComparer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveValueBase.h"

namespace Corvel::Elements {

namespace Detail {
template <class T>
struct ComparerChange {
    bool operator()(const T& old, const T& next) const {
        return !s_equalityComparer.Equals(old, next);
    }
    static inline const auto& s_equalityComparer = EqualityComparer::GetDefault<T>();
};
} // namespace Detail

// The generic reactive variable: a write is a change when the type's comparer says the
// values differ.
template <class T>
class ReactiveVariable : public ReactiveValueBase<T, Detail::ComparerChange<T>> {
    using Base = ReactiveValueBase<T, Detail::ComparerChange<T>>;

public:
    ReactiveVariable() = default;
    explicit ReactiveVariable(T value) : Base(std::move(value)) {}
};

} // namespace Corvel::Elements
