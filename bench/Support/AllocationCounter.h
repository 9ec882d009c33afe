#pragma once

#include <cstddef>

namespace BenchSupport {

// Counts the allocations of a benchmark program. A program that includes this header links
// AllocationCounter.cpp (bench/CMakeLists.txt), which replaces the global operator new.
class AllocationCounter {
public:
    // Allocations made by this program so far.
    static std::size_t Total();
    // Counts one allocation made past operator new (a library's own allocator hooks).
    static void Count();
};

} // namespace BenchSupport
