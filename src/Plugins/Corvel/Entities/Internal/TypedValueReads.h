#pragma once

#include <memory>

namespace Corvel::Entities {

// The typed reads every keyed-value holder offers over its Values() (a TypedValueMap). Holders
// bring them in with `using` beside their virtual untyped GetValue/TryGetValue.
template <class Holder>
class TypedValueReads {
public:
    // The value when present and a T (derived types and implemented interfaces count), else null.
    template <class T>
    std::shared_ptr<T> GetValue(int key) const {
        return static_cast<const Holder&>(*this).Values().template Get<T>(key);
    }

    // True with the stored value when the key holds a T; false with null when the key is absent
    // or holds null or a value of another type.
    template <class T>
    bool TryGetValue(int key, std::shared_ptr<T>& value) const {
        value = GetValue<T>(key);
        return value != nullptr;
    }

protected:
    ~TypedValueReads() = default;
};

} // namespace Corvel::Entities
