#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> s_allocations{0};
} // namespace

std::size_t BenchSupport::AllocationCounter::Total() { return s_allocations.load(std::memory_order_relaxed); }

void BenchSupport::AllocationCounter::Count() { s_allocations.fetch_add(1, std::memory_order_relaxed); }

// The one replaced operator new of the program; the standard library's new[] and nothrow forms
// call it (benchmarks are not built with the sanitizers, which intercept those forms).
void* operator new(std::size_t size) {
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
