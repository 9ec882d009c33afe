/*
 * Decides at compile time how two values of a type are compared and hashed. GetDefault asks
 * EqualityComparerFor for the comparer type, which is a component-wise one for the listed math
 * types and DefaultEqualityComparer otherwise, and returns the single constant object that Cache
 * holds for it. The float comparisons and hashes rest on FloatEquals and FloatHash, which must
 * change together: values that compare equal have to hash alike. The comparers have no fields, so
 * sharing one object carries no state between users.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/BoundsInt.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/RangeInt.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/RectInt.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector3Int.h"
#include "Engine/Math/Vector4.h"

namespace Corvel::Elements {

namespace Detail {

// Float equality of the change tests: numerically equal, or both NaN (+0 equals -0).
template <class F>
constexpr bool FloatEquals(F a, F b) noexcept {
    // Only a NaN differs from itself. Without the second half, storing NaN over NaN would count as
    // a change each time.
    return a == b || (a != a && b != b);
}

// Equal floats hash alike: +0 and -0 share a hash, and so do all NaNs.
inline std::int32_t FloatHash(float f) noexcept {
    // The two zeros compare equal but differ in their sign bit, so hashing the raw bits would
    // separate them.
    if (f == 0.0f) return 0;
    // NaN has many bit patterns; one fixed result matches FloatEquals, which treats them as equal.
    if (f != f) return 0x7fc00000;
    std::int32_t bits;
    // Copying the bytes reads the bit pattern without breaking aliasing rules; 1.0f gives
    // 0x3f800000.
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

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
        // Wider floating-point types are narrowed to float, so doubles that differ only beyond
        // float precision share a hash yet stay unequal. Integers keep their low 32 bits:
        // 0x100000001 and 1 both hash to 1. For other types std::hash is needed only if this
        // method is used, since template members are instantiated on use.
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

// Exact comparers of the engine's math value types (their == is approximate). Components are
// compared in order with float equality; the hash combines component hashes.
namespace Detail {
// Overloads chosen by component type, so the comparers below can write one form of hash for floats
// and bytes.
inline std::int32_t Hash(float f) noexcept { return FloatHash(f); }
inline std::int32_t Hash(int i) noexcept { return i; }
inline std::int32_t Hash(std::uint8_t b) noexcept { return b; }
} // namespace Detail

// The shift makes the hash depend on component order: (1, 0) gives 0x3f800000 and (0, 1) gives
// 0xfe000000.
struct Vector2Comparer {
    bool Equals(const Engine::Vector2& a, const Engine::Vector2& b) const noexcept {
        return Detail::FloatEquals(a.x, b.x) && Detail::FloatEquals(a.y, b.y);
    }
    std::int32_t GetHashCode(const Engine::Vector2& v) const noexcept {
        return Detail::Hash(v.x) ^ (Detail::Hash(v.y) << 2);
    }
};

struct Vector3Comparer {
    bool Equals(const Engine::Vector3& a, const Engine::Vector3& b) const noexcept {
        return Detail::FloatEquals(a.x, b.x) && Detail::FloatEquals(a.y, b.y) && Detail::FloatEquals(a.z, b.z);
    }
    std::int32_t GetHashCode(const Engine::Vector3& v) const noexcept {
        // The right shift is arithmetic and copies the sign bit: a z of -1 has bits 0xbf800000 and
        // contributes 0xefe00000.
        return Detail::Hash(v.x) ^ (Detail::Hash(v.y) << 2) ^ (Detail::Hash(v.z) >> 2);
    }
};

struct Vector4Comparer {
    bool Equals(const Engine::Vector4& a, const Engine::Vector4& b) const noexcept {
        return Detail::FloatEquals(a.x, b.x) && Detail::FloatEquals(a.y, b.y) && Detail::FloatEquals(a.z, b.z) &&
               Detail::FloatEquals(a.w, b.w);
    }
    std::int32_t GetHashCode(const Engine::Vector4& v) const noexcept {
        // Each component gets its own shift, so equal components do not simply cancel out under
        // XOR.
        return Detail::Hash(v.x) ^ (Detail::Hash(v.y) << 2) ^ (Detail::Hash(v.z) >> 2) ^ (Detail::Hash(v.w) >> 1);
    }
};

// Alpha counts like the other channels, so colors that differ only in transparency are unequal.
struct ColorComparer {
    bool Equals(const Engine::Color& a, const Engine::Color& b) const noexcept {
        return Detail::FloatEquals(a.r, b.r) && Detail::FloatEquals(a.g, b.g) && Detail::FloatEquals(a.b, b.b) &&
               Detail::FloatEquals(a.a, b.a);
    }
    std::int32_t GetHashCode(const Engine::Color& c) const noexcept {
        return Detail::Hash(c.r) ^ (Detail::Hash(c.g) << 2) ^ (Detail::Hash(c.b) >> 2) ^ (Detail::Hash(c.a) >> 1);
    }
};

struct Color32Comparer {
    bool Equals(const Engine::Color32& a, const Engine::Color32& b) const noexcept {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
    std::int32_t GetHashCode(const Engine::Color32& c) const noexcept {
        // Starts from alpha, unlike ColorComparer: opaque red (255, 0, 0, 255) gives 255 ^ 1020 =
        // 771.
        return Detail::Hash(c.a) ^ (Detail::Hash(c.r) << 2) ^ (Detail::Hash(c.g) >> 2) ^ (Detail::Hash(c.b) >> 1);
    }
};

struct RectComparer {
    bool Equals(const Engine::Rect& a, const Engine::Rect& b) const noexcept {
        return Detail::FloatEquals(a.x, b.x) && Detail::FloatEquals(a.width, b.width) && Detail::FloatEquals(a.y, b.y) &&
               Detail::FloatEquals(a.height, b.height);
    }
    std::int32_t GetHashCode(const Engine::Rect& r) const noexcept {
        // Width takes the second place and y the third; RectIntComparer uses the same order.
        return Detail::Hash(r.x) ^ (Detail::Hash(r.width) << 2) ^ (Detail::Hash(r.y) >> 2) ^
               (Detail::Hash(r.height) >> 1);
    }
};

// Plain numeric comparison: a box with a NaN component is not equal even to itself.
struct BoundsComparer {
    bool Equals(const Engine::Bounds& a, const Engine::Bounds& b) const noexcept {
        return a.center.x == b.center.x && a.center.y == b.center.y && a.center.z == b.center.z &&
               a.extents.x == b.extents.x && a.extents.y == b.extents.y && a.extents.z == b.extents.z;
    }
    // Equal boxes still hash alike, because FloatHash merges the zeros that == treats as equal.
    std::int32_t GetHashCode(const Engine::Bounds& b) const noexcept {
        const Vector3Comparer v;
        // Shifting the extents hash keeps a box whose center equals its extents from always
        // hashing to 0.
        return v.GetHashCode(b.center) ^ (v.GetHashCode(b.extents) << 2);
    }
};

// Compares components, not rotations: q and -q turn a vector the same way but are unequal here.
struct QuaternionComparer {
    bool Equals(const Engine::Quaternion& a, const Engine::Quaternion& b) const noexcept {
        return Detail::FloatEquals(a.x, b.x) && Detail::FloatEquals(a.y, b.y) && Detail::FloatEquals(a.z, b.z) &&
               Detail::FloatEquals(a.w, b.w);
    }
    std::int32_t GetHashCode(const Engine::Quaternion& q) const noexcept {
        return Detail::Hash(q.x) ^ (Detail::Hash(q.y) << 2) ^ (Detail::Hash(q.z) >> 2) ^ (Detail::Hash(q.w) >> 1);
    }
};

struct Vector2IntComparer {
    bool Equals(const Engine::Vector2Int& a, const Engine::Vector2Int& b) const noexcept {
        return a.x == b.x && a.y == b.y;
    }
    // (1, 2) gives 1 ^ 8 = 9, while (2, 1) gives 2 ^ 4 = 6.
    std::int32_t GetHashCode(const Engine::Vector2Int& v) const noexcept { return v.x ^ (v.y << 2); }
};

struct Vector3IntComparer {
    static const Vector3IntComparer Instance;

    bool Equals(const Engine::Vector3Int& a, const Engine::Vector3Int& b) const noexcept {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    // The right shift drops the two low bits of z, so z values 0 to 3 share a hash and Equals must
    // tell them apart.
    std::int32_t GetHashCode(const Engine::Vector3Int& v) const noexcept { return v.x ^ (v.y << 2) ^ (v.z >> 2); }
};
// Defined outside the struct because the type is incomplete inside its own body; inline allows the
// definition in every including source file.
inline const Vector3IntComparer Vector3IntComparer::Instance{};

// Empty ranges with different starts are unequal, since the start always counts.
struct RangeIntComparer {
    bool Equals(const Engine::RangeInt& a, const Engine::RangeInt& b) const noexcept {
        return a.start == b.start && a.length == b.length;
    }
    std::int32_t GetHashCode(const Engine::RangeInt& r) const noexcept { return r.start ^ (r.length << 2); }
};

struct RectIntComparer {
    bool Equals(const Engine::RectInt& a, const Engine::RectInt& b) const noexcept {
        return a.x == b.x && a.width == b.width && a.y == b.y && a.height == b.height;
    }
    std::int32_t GetHashCode(const Engine::RectInt& r) const noexcept {
        // x 1, width 2, y 4 and height 6 give 1 ^ 8 ^ 1 ^ 3 = 11.
        return r.x ^ (r.width << 2) ^ (r.y >> 2) ^ (r.height >> 1);
    }
};

struct BoundsIntComparer {
    bool Equals(const Engine::BoundsInt& a, const Engine::BoundsInt& b) const noexcept {
        return Vector3IntComparer::Instance.Equals(a.position, b.position) &&
               Vector3IntComparer::Instance.Equals(a.size, b.size);
    }
    std::int32_t GetHashCode(const Engine::BoundsInt& b) const noexcept {
        // Position (1, 0, 0) with size (1, 1, 1) gives 1 ^ (5 << 2) = 21.
        return Vector3IntComparer::Instance.GetHashCode(b.position) ^
               (Vector3IntComparer::Instance.GetHashCode(b.size) << 2);
    }
};

// The comparer type used for T: the math types above, else the standard equality.
template <class T>
struct EqualityComparerFor {
    using Type = DefaultEqualityComparer<T>;
};
// A specialization matches its exact type only, so a const-qualified math type would fall back to
// operator==. A new one must be declared before the first use of GetDefault with its type.
template <> struct EqualityComparerFor<Engine::Vector2> { using Type = Vector2Comparer; };
template <> struct EqualityComparerFor<Engine::Vector3> { using Type = Vector3Comparer; };
template <> struct EqualityComparerFor<Engine::Vector4> { using Type = Vector4Comparer; };
template <> struct EqualityComparerFor<Engine::Color> { using Type = ColorComparer; };
template <> struct EqualityComparerFor<Engine::Color32> { using Type = Color32Comparer; };
template <> struct EqualityComparerFor<Engine::Rect> { using Type = RectComparer; };
template <> struct EqualityComparerFor<Engine::Bounds> { using Type = BoundsComparer; };
template <> struct EqualityComparerFor<Engine::Quaternion> { using Type = QuaternionComparer; };
template <> struct EqualityComparerFor<Engine::Vector2Int> { using Type = Vector2IntComparer; };
template <> struct EqualityComparerFor<Engine::Vector3Int> { using Type = Vector3IntComparer; };
template <> struct EqualityComparerFor<Engine::RangeInt> { using Type = RangeIntComparer; };
template <> struct EqualityComparerFor<Engine::RectInt> { using Type = RectIntComparer; };
template <> struct EqualityComparerFor<Engine::BoundsInt> { using Type = BoundsIntComparer; };

// One comparer per value type, chosen at compile time and shared by every reactive variable
// and stat of that type.
class EqualityComparer {
public:
    template <class T>
    struct Cache {
        // An inline static gives one object per type across all source files. With no fields to
        // fill, it is constant-initialized and ready before dynamic initializers run.
        static inline const typename EqualityComparerFor<T>::Type Comparer{};
    };

    // The return type depends on T, so calls to the comparer need no virtual dispatch. The
    // reference stays valid until static objects are destroyed.
    template <class T>
    static const typename EqualityComparerFor<T>::Type& GetDefault() noexcept {
        return Cache<T>::Comparer;
    }
};

} // namespace Corvel::Elements
