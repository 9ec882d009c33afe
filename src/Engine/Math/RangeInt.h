/*
 * Describes a run of integers by its start and length and derives the end from them.
 */
#pragma once

#include "Engine/Math/Mathf.h"

namespace Engine {

// A run of integers [start, start + length).
struct RangeInt {
    int start = 0;
    int length = 0;

    constexpr RangeInt() = default;
    constexpr RangeInt(int start_, int length_) : start(start_), length(length_) {}

    // The first integer past the run: start 3 and length 4 give 7.
    constexpr int End() const { return Mathf::Detail::WrapAdd(start, length); }
    constexpr bool Equals(const RangeInt& o) const { return start == o.start && length == o.length; }
};

constexpr bool operator==(RangeInt x, RangeInt y) { return x.Equals(y); }

} // namespace Engine
