#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace Corvel::Elements {

namespace Detail {

// Float equality of the change tests: numerically equal, or both NaN (+0 equals -0).
template <class F>
constexpr bool FloatEquals(F a, F b) noexcept {
    return a == b || (a != a && b != b);
}

// Equal floats hash alike: +0 and -0 share a hash, and so do all NaNs.
inline std::int32_t FloatHash(float f) noexcept {
    if (f == 0.0f) return 0;
    if (f != f) return 0x7fc00000;
    std::int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

template <class T>
concept StdHashable = requires(const T& v) { std::hash<T>{}(v); };

} // namespace Detail

// The standard equality of a type: operator== (pointers and shared pointers by object
// identity), with float equality for floating-point types.
template <class T>
struct DefaultEqualityComparer {
    bool Equals(const T& self, const T& other) const {
        if constexpr (std::is_floating_point_v<T>)
            return Detail::FloatEquals(self, other);
        else
            return self == other;
    }

    std::int32_t GetHashCode(const T& value) const {
        if constexpr (std::is_same_v<T, float>)
            return Detail::FloatHash(value);
        else if constexpr (std::is_floating_point_v<T>)
            return Detail::FloatHash(static_cast<float>(value));
        else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
            return static_cast<std::int32_t>(value);
        else
            return static_cast<std::int32_t>(std::hash<T>{}(value));
    }
};

// The comparer type used for T; the engine's math value types have their own below.
template <class T>
struct EqualityComparerFor {
    using Type = DefaultEqualityComparer<T>;
};

// One comparer per value type, chosen at compile time and shared by every reactive variable
// and stat of that type.
class EqualityComparer {
public:
    template <class T>
    struct Cache {
        static inline const typename EqualityComparerFor<T>::Type Comparer{};
    };

    template <class T>
    static const typename EqualityComparerFor<T>::Type& GetDefault() noexcept {
        return Cache<T>::Comparer;
    }
};

} // namespace Corvel::Elements
