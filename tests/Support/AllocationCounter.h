#pragma once

namespace TestSupport {

// Counts the allocations of a test or benchmark program. A program whose sources include this
// header links AllocationCounter.cpp (tests/CMakeLists.txt, bench/CMakeLists.txt), which replaces
// the global operator new; the other programs keep the standard one, so the sanitizers go on
// checking their new/delete pairs.
class AllocationCounter {
public:
    // Allocations made by this program so far, on any thread.
    static long Total();
    // Counts one allocation made past operator new (a library's own allocator hooks).
    static void Count();
};

} // namespace TestSupport
