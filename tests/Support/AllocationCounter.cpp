#include "Support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> s_allocations{0};
} // namespace

long TestSupport::AllocationCounter::Total() { return s_allocations.load(); }

// The one replaced operator new of the program; the standard library's new[] and nothrow forms
// call it.
void* operator new(std::size_t size) {
    ++s_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
