#pragma once

#include <cstddef>
#include <cstdlib>

#include <LinearMath/btAlignedAllocator.h>

#include "Support/AllocationCounter.h"

namespace BenchSupport {

// Bullet allocates through its own hooks; this routes them through the allocation counter too.
inline void CountBulletAllocations()
{
    btAlignedAllocSetCustom(
        [](std::size_t size) {
            TestSupport::AllocationCounter::Count();
            return std::malloc(size);
        },
        [](void* p) { std::free(p); });
    btAlignedAllocSetCustomAligned(
        [](std::size_t size, int alignment) {
            TestSupport::AllocationCounter::Count();
            return std::aligned_alloc(static_cast<std::size_t>(alignment), (size + alignment - 1) / alignment * alignment);
        },
        [](void* p) { std::free(p); });
}

} // namespace BenchSupport
